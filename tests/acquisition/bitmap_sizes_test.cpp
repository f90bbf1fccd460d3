// The bitmap size table: a picture's size is read from the resource once; a
// picture that cannot be loaded is tried again at the next call.
#include "acquisition/bitmap_sizes.h"

#include <gtest/gtest.h>

namespace {

TEST(BitmapSizes, ASizeIsReadOnceAndAMissingPictureIsTriedAgain) {
  ResetBitmapSizesState();  // the status zone of an earlier test may have read the logo
  MenuBitmap* logo = MenuBitmapFor(195);
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->ResourceId, 195u);
  const uint32_t loads = BitmapLoadCount;
  GetBitmapSize(logo);
  EXPECT_GT(logo->Width, 0);
  EXPECT_GT(logo->Height, 0);
  EXPECT_EQ(BitmapLoadCount, loads + 1);
  EXPECT_EQ(GetBitmapSize(logo), logo);
  EXPECT_EQ(BitmapLoadCount, loads + 1);  // kept in the descriptor

  MenuBitmap missing = {0, 0, 999};
  GetBitmapSize(&missing);
  GetBitmapSize(&missing);
  EXPECT_EQ(missing.Width, 0);
  EXPECT_EQ(BitmapLoadCount, loads + 3);

  EXPECT_EQ(MenuBitmapFor(128), nullptr);
  EXPECT_EQ(MenuBitmapFor(262), nullptr);
  EXPECT_EQ(MenuBitmapFor(261)->ResourceId, 261u);
  EXPECT_EQ(GetBitmapSize(nullptr), nullptr);
}

}  // namespace
