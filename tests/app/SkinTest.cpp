#include "app/SkinResources.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The screen ratio this run is started with (QT_SCALE_FACTOR), given as the program's argument.
qreal expectedScreenRatio = 1.0;

QStringList PlainPictureNames()
{
    LoadSkinResources();
    QStringList names;
    for (const QString& name : QDir(QStringLiteral(":/skins")).entryList(QDir::Files))
        if (!name.endsWith(QStringLiteral("@2x.png")))
            names.append(name);
    return names;
}

QImage Picture(const QString& fileName)
{
    return QImage(QStringLiteral(":/skins/") + fileName).convertToFormat(QImage::Format_ARGB32);
}

TEST(Skin, RunsAtTheScreenRatioItWasStartedWith)
{
    EXPECT_EQ(qGuiApp->devicePixelRatio(), expectedScreenRatio);
}

TEST(Skin, GivesThePictureForTheScreenRatioAtThePlainLogicalSize)
{
    const bool sharp = expectedScreenRatio > 1.0;
    const QStringList names = PlainPictureNames();
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QSize plainSize = Picture(name).size();
        const QPixmap skin = Skin(name);
        EXPECT_EQ(skin.devicePixelRatio(), sharp ? 2.0 : 1.0);
        EXPECT_EQ(skin.deviceIndependentSize().toSize(), plainSize);
        EXPECT_EQ(skin.size(), sharp ? plainSize * 2 : plainSize);
    }
}

TEST(Skin, UnknownPictureIsNull)
{
    EXPECT_TRUE(Skin(QStringLiteral("no_such_picture.png")).isNull());
}

// Each plain pixel covers two by two pixels of its twice-size picture: where it is empty or solid
// they are too, so the twice-size picture keeps the outline the launcher's window shape comes from.
TEST(Skin, TwiceSizePicturesKeepThePlainOutline)
{
    for (const QString& name : PlainPictureNames()) {
        SCOPED_TRACE(name.toStdString());
        const QImage plain = Picture(name);
        const QImage sharp = Picture(QString(name).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        ASSERT_EQ(sharp.size(), plain.size() * 2);
        int mismatches = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x) {
                const int alpha = qAlpha(plain.pixel(x, y));
                if (alpha != 0 && alpha != 255)
                    continue;
                for (int k = 0; k < 4; ++k)
                    mismatches += qAlpha(sharp.pixel(2 * x + k % 2, 2 * y + k / 2)) != alpha;
            }
        EXPECT_EQ(mismatches, 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1)
        expectedScreenRatio = std::atof(argv[1]);
    return RUN_ALL_TESTS();
}
