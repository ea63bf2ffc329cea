#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::detail {

// Bullet's two-tree broadphase, with one thing made cheaper: a moving body's
// box is re-filed on nearly every step, and each time the whole tree of still
// things is searched for what it now touches. Here each moving body keeps the
// still things round it (a few metres beyond its box, in the order the tree
// search meets them), and its search walks only those while the still tree
// stays as it was and the box stays inside the kept room. The pairs found, and
// the order they are found in, are exactly the full search's, so the
// simulation does not change by a bit.
class NearStaticsBroadphase : public btDbvtBroadphase {
 public:
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

  // Searches that walked a kept neighbourhood, and ones that walked the tree.
  uint64_t nearSearches() const { return nearSearches_; }
  uint64_t treeSearches() const { return treeSearches_; }

 private:
  // What identifies one state of the still tree: any insert, removal or
  // rebalancing changes one of these.
  struct TreeState {
    const btDbvtNode* root = nullptr;
    int leaves = -1;
    unsigned path = 0;
    bool operator==(const TreeState&) const = default;
  };
  struct Neighbourhood {
    int uniqueId = 0;
    TreeState tree;
    btDbvtVolume room;
    // A chain the tree search walks in the full search's order: internal
    // nodes reach everywhere, the leaves are copies of the still things'.
    std::vector<btDbvtNode> nodes;
    const btDbvtNode* root = nullptr;
  };
  TreeState StillTree() const;
  bool NearRoot(const btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                const btDbvtNode*& root);
  void Gather(Neighbourhood& near, const btDbvtVolume& room);

  std::unordered_map<const btDbvtProxy*, Neighbourhood> near_;
  uint64_t nearSearches_ = 0;
  uint64_t treeSearches_ = 0;
};

}  // namespace engine::detail
