#include "engine/physics/near_statics_broadphase.h"

#include <cmath>

namespace engine::detail {

namespace {

// Metres kept round a moving box: at city speeds a neighbourhood lasts a
// dozen steps or more.
constexpr float kRoom = 8;

// The still things meeting a volume, in the order the tree search meets them.
struct Collect : btDbvt::ICollide {
  explicit Collect(std::vector<const btDbvtNode*>& into) : leaves(into) {}
  void Process(const btDbvtNode* leaf) override { leaves.push_back(leaf); }
  std::vector<const btDbvtNode*>& leaves;
};

}  // namespace

NearStaticsBroadphase::TreeState NearStaticsBroadphase::StillTree() const {
  const btDbvt& still = m_sets[FIXED_SET];
  return {still.m_root, still.m_leaves, still.m_opath};
}

// The tree search walks its stack from the second child first. A chain whose
// every internal node holds the next leaf as its second child and the rest
// of the chain as its first is walked leaf by leaf in the kept order; as its
// internal nodes reach everywhere, it reports exactly the kept leaves that
// meet the searched box, as the full tree would.
void NearStaticsBroadphase::Gather(Neighbourhood& near, const btDbvtVolume& room) {
  std::vector<const btDbvtNode*> leaves;
  Collect collect(leaves);
  m_sets[FIXED_SET].collideTV(m_sets[FIXED_SET].m_root, room, collect);
  near.tree = StillTree();
  near.room = room;
  near.nodes.assign(leaves.empty() ? 0 : 2 * leaves.size() - 1, btDbvtNode{});
  near.root = nullptr;
  if (leaves.empty()) return;
  const btVector3 far(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
  const size_t n = leaves.size();
  btDbvtNode* copies = near.nodes.data();
  btDbvtNode* chain = copies + n;
  for (size_t i = 0; i < n; ++i) {
    copies[i].volume = leaves[i]->volume;
    copies[i].childs[0] = nullptr;
    copies[i].childs[1] = nullptr;
    copies[i].data = leaves[i]->data;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    btDbvtNode& link = chain[i];
    link.volume = btDbvtVolume::FromMM(-far, far);
    link.parent = i > 0 ? &chain[i - 1] : nullptr;
    link.childs[1] = &copies[i];
    link.childs[0] = i + 2 < n ? &chain[i + 1] : &copies[n - 1];
    copies[i].parent = &link;
  }
  copies[n - 1].parent = n > 1 ? &chain[n - 2] : nullptr;
  near.root = n > 1 ? &chain[0] : &copies[0];
}

// Whether the search for this box may run in its neighbourhood, and from
// where (null: nothing near). The box the proxy is filed under is the given
// one grown by Bullet's margin and ahead by the prediction; a centimetre more
// covers any rounding.
bool NearStaticsBroadphase::NearRoot(const btDbvtProxy& proxy, const btVector3& aabbMin,
                                     const btVector3& aabbMax, const btDbvtNode*& root) {
  // The still tree is rebalanced for a while after anything joins it.
  if (m_fixedleft != 0 || !m_sets[FIXED_SET].m_root) return false;
  const btScalar pad = gDbvtMargin + btScalar(0.01);
  const btVector3 lead =
      ((proxy.m_aabbMax - proxy.m_aabbMin) * btScalar(0.5) * m_prediction).absolute() +
      btVector3(pad, pad, pad);
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin - lead, aabbMax + lead);
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(box.Mins()[i]) || !std::isfinite(box.Maxs()[i])) return false;
  Neighbourhood& near = near_[&proxy];
  if (near.uniqueId != proxy.m_uniqueId || !(near.tree == StillTree()) || !near.room.Contain(box)) {
    near.uniqueId = proxy.m_uniqueId;
    btDbvtVolume room = box;
    room.Expand(btVector3(kRoom, kRoom, kRoom));
    Gather(near, room);
  }
  root = near.root;
  return true;
}

void NearStaticsBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin,
                                    const btVector3& aabbMax, btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  // A still thing set moving, or searches left to the collide pass, take
  // Bullet's own way.
  const btDbvtNode* near = nullptr;
  if (proxy->stage == STAGECOUNT || m_deferedcollide || !NearRoot(*proxy, aabbMin, aabbMax, near)) {
    ++treeSearches_;
    btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
    return;
  }
  ++nearSearches_;
  btDbvt& still = m_sets[FIXED_SET];
  btDbvtNode* const tree = still.m_root;
  // Bullet searches the chain in place of the tree; it only reads it.
  still.m_root = const_cast<btDbvtNode*>(near);
  btDbvtBroadphase::setAabb(absproxy, aabbMin, aabbMax, dispatcher);
  still.m_root = tree;
}

void NearStaticsBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  near_.erase(static_cast<const btDbvtProxy*>(proxy));
  btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

}  // namespace engine::detail
