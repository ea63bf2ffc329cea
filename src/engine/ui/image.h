#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Filled };
// Filled images show fillAmount of the picture: from the left, from the
// bottom, or clockwise round from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A picture (sprite or texture, by name; empty is a plain rectangle) tinted
// by color, its alpha included.
class Image : public Graphic {
  TR_COMPONENT(Image, Graphic)
 public:
  std::string picture;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  // 0..1, used when type is Filled

  // The part to draw: fillAmount clamped to 0..1 for filled images, else 1.
  float FillFraction() const;
  void SetFillAmount(float amount);
  void SetPicture(std::string name) { picture = std::move(name); }
};

}  // namespace engine
