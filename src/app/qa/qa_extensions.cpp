#include "app/qa/qa_extensions.h"

namespace qa {

void AddExtraOptions(std::vector<OptionSpec>& /*options*/) {}

void AddExtraDumpSections(std::vector<DumpSection>& sections) {
  // No analytics sink yet: nothing is reported.
  sections.push_back({"events", [](engine::Engine&) { return std::string("[]"); }});
}

}  // namespace qa
