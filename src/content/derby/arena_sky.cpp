/*
 * Maps an arena's sky name to a set of colours and writes them to the global render settings when
 * the component is enabled. Every arena writes the same fields, so the one enabled last wins and
 * leaves nothing of the one before.
 */
#include "content/derby/arena_sky.h"

#include "engine/graphics/colors.h"
#include "engine/graphics/render_settings.h"

namespace content {

using engine::Rgb;

TR_DEFINE_COMPONENT(ArenaSky) {}

namespace {
struct SkyLook {
  engine::Color top, horizon, ground, ambient, sunColor;
  float sunIntensity;
};

SkyLook LookOf(const std::string& sky) {
  if (sky == "dusk")
    return {Rgb(70, 60, 130), Rgb(250, 150, 90), Rgb(70, 50, 50), Rgb(120, 100, 110),
            Rgb(255, 180, 120), 0.8f};
  if (sky == "night")
    return {Rgb(10, 14, 40), Rgb(40, 50, 90), Rgb(20, 20, 28), Rgb(90, 95, 120),
            Rgb(170, 190, 255), 0.55f};
  // The fallback: any name but "dusk" and "night", even a misspelt one, gives day.
  return {Rgb(60, 120, 220), Rgb(190, 215, 240), Rgb(90, 95, 100), Rgb(115, 120, 130),
          Rgb(255, 246, 225), 0.85f};
}
}  // namespace

void ArenaSky::OnEnable() {
  const SkyLook look = LookOf(sky);
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  rs.skyTopColor = look.top;
  rs.skyHorizonColor = look.horizon;
  rs.skyGroundColor = look.ground;
  rs.ambientLight = look.ambient;
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  rs.fogStartDistance = 120;
  rs.fogEndDistance = 420;
  // Matches the horizon so that distant walls melt into the sky.
  rs.fogColor = look.horizon;
  // Without a sun the sky and fog still apply.
  if (sun) {
    sun->color = look.sunColor;
    sun->intensity = look.sunIntensity;
  }
}

}  // namespace content
