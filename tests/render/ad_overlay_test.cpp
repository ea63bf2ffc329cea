/*
 * Checks where banners and full-screen adverts are placed in pixels and which presses they take
 * from the game. The layout functions turn a screen size into rectangles, and the overlay tests
 * aim their presses by the same rectangles. The overlay reads its state from a shared source, so a
 * test changes that source between presses and the next press sees the change. Press returns true
 * when the overlay has taken the press and false when the game should get it.
 */
#include <gtest/gtest.h>

#include "render/ads/ad_overlay_layout.h"
#include "render/ads/ad_overlay_renderer.h"

using namespace render;

namespace {

// The default banner comes out at 640 x 100 pixels here. Right-hand places therefore start at 1280
// - 640 = 640, bottom ones at 720 - 100 = 620, and centring leaves (1280 - 640) / 2 = 320.
TEST(BannerRectTest, BannersSitWhereTheNetworkPutsThemAtTheirDpSize) {
  // 1280 x 720 is 640 x 360 dp: two pixels a dp.
  const struct {
    BannerPosition position;
    float x, y;
  } cases[] = {
      {BannerPosition::Top, 320, 0},        {BannerPosition::Bottom, 320, 620},
      {BannerPosition::TopLeft, 0, 0},      {BannerPosition::TopRight, 640, 0},
      {BannerPosition::BottomLeft, 0, 620}, {BannerPosition::BottomRight, 640, 620},
      {BannerPosition::Center, 320, 310},
  };
  for (const auto& c : cases) {
    BannerView b;
    b.position = c.position;
    const ScreenRect r = BannerRect(b, 1280, 720);
    EXPECT_FLOAT_EQ(r.width, 640);
    EXPECT_FLOAT_EQ(r.height, 100);
    EXPECT_FLOAT_EQ(r.x, c.x) << static_cast<int>(c.position);
    EXPECT_FLOAT_EQ(r.y, c.y) << static_cast<int>(c.position);
  }
}

TEST(BannerRectTest, CustomPlacesAndOversizeBannersStayOnScreen) {
  BannerView b;
  b.position = BannerPosition::Custom;
  b.xDp = 600;
  b.yDp = 20;
  b.widthDp = 300;
  b.heightDp = 250;
  const ScreenRect r = BannerRect(b, 1280, 720);
  // 600 dp is pixel 1200, and with a width of 600 pixels the banner would end at 1800, so it is
  // moved left until its right edge is at 1280.
  EXPECT_FLOAT_EQ(r.x, 1280 - 600);
  EXPECT_FLOAT_EQ(r.y, 40);
  b.widthDp = 5000;
  EXPECT_FLOAT_EQ(BannerRect(b, 1280, 720).width, 1280);
  // A network that places its banners itself is taken at its word.
  b.pixels = ScreenRect{10, 20, 320, 50};
  EXPECT_FLOAT_EQ(BannerRect(b, 1280, 720).x, 10);
  EXPECT_FLOAT_EQ(BannerRect(b, 1280, 720).height, 50);
}

TEST(AdvertLayoutTest, CloseButtonSitsInTheCardsTopRightCorner) {
  // One landscape and one 9:16 portrait screen. Corners are probed one pixel inside, so the result
  // does not depend on whether Contains counts the edge.
  for (auto [w, h] : {std::pair{1280.0f, 720.0f}, std::pair{405.0f, 720.0f}}) {
    const AdvertLayout l = LayoutAdvert(w, h);
    EXPECT_GE(l.card.x, 0);
    EXPECT_LE(l.card.x + l.card.width, w);
    EXPECT_TRUE(l.card.Contains(l.close.x + 1, l.close.y + 1));
    EXPECT_GT(l.close.x, l.card.x + l.card.width / 2);
    EXPECT_LT(l.close.y, l.card.y + l.card.height / 4);
    EXPECT_FALSE(l.close.Contains(l.action.x + 1, l.action.y + 1));
  }
}

// Records what the overlay reports. Closing also removes the advert, which is what makes Covering
// turn false afterwards.
struct FakeNetwork : AdOverlaySource {
  std::optional<FullScreenAdvert> advert;
  std::vector<BannerView> banners;
  int closes = 0, advertClicks = 0;
  std::vector<size_t> bannerClicks;
  std::optional<FullScreenAdvert> Advert() const override { return advert; }
  std::vector<BannerView> Banners() const override { return banners; }
  void CloseAdvert() override {
    ++closes;
    advert.reset();
  }
  void ClickAdvert() override { ++advertClicks; }
  void ClickBanner(size_t i) override { bannerClicks.push_back(i); }
};

// A press during the countdown is swallowed without closing anything, so it reaches neither the
// close action nor the game.
TEST(AdOverlayPressTest, CloseWorksOnlyAfterTheCountAndTheAdvertTakesEveryPress) {
  auto net = std::make_shared<FakeNetwork>();
  AdOverlayRenderer overlay;
  overlay.SetSource(net);
  EXPECT_FALSE(overlay.Covering());
  EXPECT_FALSE(overlay.Press(640, 360, 1280, 720));  // nothing shown: the game gets it

  net->advert = FullScreenAdvert{"Derby Mode", "Smash your rivals", true, "100 coins", 3.0f};
  const AdvertLayout l = LayoutAdvert(1280, 720);
  const float cx = l.close.x + l.close.width / 2, cy = l.close.y + l.close.height / 2;
  EXPECT_TRUE(overlay.Covering());
  EXPECT_TRUE(overlay.Press(cx, cy, 1280, 720));
  EXPECT_EQ(net->closes, 0);                    // still counting
  EXPECT_TRUE(overlay.Press(5, 5, 1280, 720));  // outside the card, still taken
  EXPECT_TRUE(overlay.Press(l.action.x + 2, l.action.y + 2, 1280, 720));
  EXPECT_EQ(net->advertClicks, 1);
  net->advert->closeCountdown = 0;
  EXPECT_TRUE(overlay.Press(cx, cy, 1280, 720));
  EXPECT_EQ(net->closes, 1);
  EXPECT_FALSE(overlay.Covering());
}

TEST(AdOverlayPressTest, BannersTakeTheirOwnPressesOnly) {
  auto net = std::make_shared<FakeNetwork>();
  net->banners = {BannerView{"Top", 320, 50, BannerPosition::Top},
                  BannerView{"Bottom", 320, 50, BannerPosition::BottomRight}};
  AdOverlayRenderer overlay;
  overlay.SetSource(net);
  // The top banner covers x 320 to 960 and y 0 to 100, the other x 640 to 1280 and y 620 to 720.
  // The first two presses hit one each, and the centre of the screen hits neither.
  EXPECT_TRUE(overlay.Press(640, 20, 1280, 720));
  EXPECT_TRUE(overlay.Press(1270, 710, 1280, 720));
  EXPECT_FALSE(overlay.Press(640, 360, 1280, 720));
  EXPECT_EQ(net->bannerClicks, (std::vector<size_t>{0, 1}));
}

}  // namespace
