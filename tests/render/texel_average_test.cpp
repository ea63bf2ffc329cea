/*
 * Checks the average taken over a picture's RGBA bytes: its mean colour, its spread, and whether
 * it is plain enough to count as a single colour. Generated textures run through one parameterised
 * test that compares only the plain verdict, while tiny hand-written pictures pin the numbers.
 * Input without texels must give no result at all, which is why the tests assert a result before
 * reading it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/colors.h"
#include "engine/graphics/texture.h"
#include "render/gl/texel_average.h"

using render::TexelAverage;

namespace {

struct PictureCase {
  // GoogleTest appends this to the test's name, so it must be unique in the list and free of
  // spaces and punctuation.
  const char* name;
  // A function pointer, not a texture, so each picture is made only when its test runs and not
  // while the tests are being registered. The lambdas convert to it because they capture nothing.
  std::shared_ptr<engine::Texture> (*make)();
  bool plain;
};

class TexelAverageTest : public ::testing::TestWithParam<PictureCase> {};

INSTANTIATE_TEST_SUITE_P(
    Pictures, TexelAverageTest,
    ::testing::Values(
        // The asphalt and soft grain the levels use are faint; grass, windows
        // and stripes are not.
        PictureCase{"Asphalt",
                    [] {
                      return engine::Texture::Noise("a", 64, {1, 1, 1, 1}, 0.07f, 11);
                    },
                    true},
        PictureCase{"SoftGround",
                    [] {
                      return engine::Texture::Noise("s", 64, {1, 1, 1, 1}, 0.12f, 5);
                    },
                    true},
        PictureCase{"Grass",
                    [] {
                      // The strength of 0.1 is below SoftGround's 0.12, yet this one must not be
                      // plain, so that number alone does not decide the verdict.
                      return engine::Texture::Noise("g", 64, {0.9f, 0.9f, 0.9f, 1}, 0.1f, 7);
                    },
                    false},
        PictureCase{"Windows",
                    [] {
                      return engine::Texture::Checker("w", 32, 8, engine::Rgb(255, 255, 255),
                                                      engine::Rgb(150, 170, 200));
                    },
                    false},
        PictureCase{"Stripes",
                    [] {
                      return engine::Texture::Checker("k", 16, 2, engine::Rgb(220, 40, 40),
                                                      engine::kWhite);
                    },
                    false},
        PictureCase{"StrongNoise",
                    [] {
                      return engine::Texture::Noise("n", 64, {0.5f, 0.5f, 0.5f, 1}, 0.4f, 3);
                    },
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(TexelAverageTest, FaintPicturesArePlainAndPatternsAreNot) {
  const auto t = GetParam().make();
  const auto a = TexelAverage::Of(t->pixels().data(), t->width(), t->height());
  ASSERT_TRUE(a);
  EXPECT_EQ(a->Plain(), GetParam().plain) << "spread " << a->spread;
}

TEST(TexelAverageTest, MeanIsPerChannelAndAHoleInTheCoverCounts) {
  // Half red, half blue at equal brightness: a strong change of hue.
  const std::vector<uint8_t> hue = {255, 0, 0, 255, 0, 0, 255, 255};
  const auto a = TexelAverage::Of(hue.data(), 2, 1);
  ASSERT_TRUE(a);
  // Two texels, one with red 255 and one with 0, average to 127.5, which is 0.5 on the 0 to 1
  // scale.
  EXPECT_NEAR(a->mean.r, 0.5f, 1e-3);
  EXPECT_NEAR(a->mean.g, 0.0f, 1e-3);
  EXPECT_NEAR(a->mean.b, 0.5f, 1e-3);
  EXPECT_NEAR(a->mean.a, 1.0f, 1e-3);
  EXPECT_FALSE(a->Plain());
  // Same colour, cut out in places.
  const std::vector<uint8_t> cutout = {90, 90, 90, 255, 90, 90, 90, 0};
  const auto c = TexelAverage::Of(cutout.data(), 2, 1);
  ASSERT_TRUE(c);
  EXPECT_NEAR(c->mean.a, 0.5f, 1e-2);
  // The colour is the same in both texels, so only the differing alpha can make this picture not
  // plain.
  EXPECT_FALSE(c->Plain());
  const std::vector<uint8_t> flat = {10, 20, 30, 255, 10, 20, 30, 255, 10, 20, 30, 255};
  const auto f = TexelAverage::Of(flat.data(), 3, 1);
  ASSERT_TRUE(f);
  EXPECT_NEAR(f->spread, 0.0f, 1e-6);
  EXPECT_NEAR(f->mean.g, 20 / 255.0f, 1e-4);
  EXPECT_TRUE(f->Plain());
}

TEST(TexelAverageTest, AnEmptyPictureHasNoAverage) {
  const uint8_t texel[4] = {1, 2, 3, 4};
  // A null pointer, a zero width and a negative height are each refused on their own; the other
  // arguments in each call are valid.
  EXPECT_FALSE(TexelAverage::Of(nullptr, 4, 4));
  EXPECT_FALSE(TexelAverage::Of(texel, 0, 1));
  EXPECT_FALSE(TexelAverage::Of(texel, 1, -1));
}

}  // namespace
