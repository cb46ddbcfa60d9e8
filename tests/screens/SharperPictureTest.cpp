// The sharper PNG beside a game GIF: shown in place of the GIF the tools
// made, by the picture cache of the animals and by picture boxes alike; a
// GIF that a parent replaced, or a PNG that is missing or broken, leaves the
// GIF.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <functional>

#include "support/TempFolder.h"
#include "widgets/ImageBox.h"
#include "widgets/PictureCache.h"
#include "widgets/PictureFile.h"

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::TempFolder;
using fixtures::writeFile;

const fs::path kShipped = KWIBO_SOURCE_DIR "/assets/Beeld";
// A scene animal's size on a 3840 x 2160 screen.
constexpr QSize kShown(500, 500);

QString qPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// As a picture box shows it: through a pixmap, in one pixel format.
QImage asShown(const QImage& image)
{
    return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A copy of a shipped animal, a second animal and the list, in a folder of its own.
class ShippedAnimal {
public:
    explicit ShippedAnimal(const fs::path& folder)
        : folder_(folder)
    {
        fs::create_directories(folder_);
        for (const char* name : {"dier0.gif", "dier0.png", "dier1.gif", "hires.txt"})
            fs::copy_file(kShipped / name, folder_ / name);
    }

    const fs::path& folder() const { return folder_; }
    QString gif() const { return qPath(folder_ / "dier0.gif"); }
    QString png() const { return qPath(folder_ / "dier0.png"); }

    // dier0.gif at 500 x 500 from the animals' picture cache and from a picture box.
    QImage fromCache() const
    {
        Warnings warnings;
        PictureCache cache(warnings);
        return asShown(cache.picture(gif(), kShown).toImage());
    }
    QImage fromPictureBox() const
    {
        Warnings warnings;
        ImageBox box(nullptr, QStringLiteral("imgDierB0"));
        box.resize(kShown);
        box.loadPicture(gif(), warnings);
        return asShown(box.pixmap().toImage());
    }

private:
    fs::path folder_;
};

TEST(SharperPicture, TheShippedGifIsShownFromItsPngAndAReplacedOneOrAMissingOrBrokenPngFromTheGif)
{
    const TempFolder temp;
    const struct {
        const char* what;
        std::function<void(const fs::path&)> change;
        bool sharper;
    } cases[] = {
        {"the GIF the tools made", [](const fs::path&) {}, true},
        {"a GIF a parent put in its place",
         [](const fs::path& folder) {
             fs::copy_file(folder / "dier1.gif", folder / "dier0.gif", fs::copy_options::overwrite_existing);
         },
         false},
        {"no PNG", [](const fs::path& folder) { fs::remove(folder / "dier0.png"); }, false},
        {"a broken PNG", [](const fs::path& folder) { writeFile(folder / "dier0.png", "\x89PNG\r\n\x1A\nbroken"); },
         false},
        {"no list", [](const fs::path& folder) { fs::remove(folder / "hires.txt"); }, false},
    };
    Warnings warnings;
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ShippedAnimal animal(temp.path() / std::to_string(index++));
        c.change(animal.folder());
        const QString shown = c.sharper ? animal.png() : animal.gif();
        const QImage expectedInCache = asShown(readPictureWithin(shown, PictureCache::kSourceSide, warnings)
                                                   .scaled(kShown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        ASSERT_FALSE(expectedInCache.isNull());
        EXPECT_EQ(animal.fromCache(), expectedInCache);
        EXPECT_EQ(animal.fromPictureBox(), asShown(readPictureAt(shown, kShown, warnings)));
    }
}

TEST(SharperPicture, AnAnimalAtItsLargestIsScaledDownFromThePngNotUpFromTheGif)
{
    const TempFolder temp;
    const ShippedAnimal animal(temp.path());
    Warnings warnings;
    PictureCache cache(warnings);
    const QImage sharp = asShown(cache.picture(animal.gif(), kShown).toImage());
    // The cache holds the 512-pixel PNG as its source besides the picture shown.
    const qint64 shownBytes = qint64(kShown.width()) * kShown.height() * 4;
    EXPECT_EQ(cache.holdings().bytes - shownBytes, 512 * 512 * 4);

    // The GIF has one-bit transparency: scaled up, its edge is a smeared
    // staircase and its inner lines are soft; the PNG draws them at this size.
    const QImage gifScaledUp =
        asShown(QImage(animal.gif()).scaled(kShown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    int differing = 0;
    for (int y = 0; y < kShown.height(); ++y) {
        for (int x = 0; x < kShown.width(); ++x) {
            const QRgb a = sharp.pixel(x, y);
            const QRgb b = gifScaledUp.pixel(x, y);
            const int difference = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                   + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
            differing += difference > 24 ? 1 : 0;
        }
    }
    EXPECT_GT(differing, kShown.width() * kShown.height() / 50);
}

}  // namespace
}  // namespace kwibo
