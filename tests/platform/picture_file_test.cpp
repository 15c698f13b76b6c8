#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "picture_file.h"

namespace zorrimo {
namespace {

TEST(PictureFile, TheTwinOfTwiceTheSizeServesDenserScreens)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("clown.gif");
    const QString twin = folder.filePath("clown@2x.gif");
    for (const QString& path : {picture, twin}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(pictureForDensity(picture, 1.0), picture);
    EXPECT_EQ(pictureForDensity(picture, 1.25), twin);
    EXPECT_EQ(pictureForDensity(picture, 2.0), twin);
    ASSERT_TRUE(QFile::remove(twin));
    EXPECT_EQ(pictureForDensity(picture, 2.0), picture) << "without a twin, the picture itself";
}

} // namespace
} // namespace zorrimo
