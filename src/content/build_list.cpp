#include "content/build_list.h"

#include "content/demo/demo_scene.h"

namespace content {

std::vector<engine::BuildEntry> BuildList() {
  return {
      {"Demo", BuildDemoScene},
  };
}

}  // namespace content
