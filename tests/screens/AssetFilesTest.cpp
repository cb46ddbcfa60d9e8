// Opens every run-time asset the way the program does (Qt for pictures and text, SDL2_mixer
// for sounds and tunes) and checks the rules that the screens rely on.

#include <gtest/gtest.h>

#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the game's pictures, sounds, tunes and texts by opening them from the source tree with Qt
// and SDL_mixer and comparing what they hold with fixed rules. Most tests get raw bytes from
// readAsset and test the file signature on them before decoding. One list of pictures feeds the
// per-picture test, the title comparison and the check of the sharper PNGs, so a name added there
// falls under all three. The audio tests share one mixer device, opened before the first of them
// and closed after the last, and a small WAV reader supplies the figures for their arithmetic.
const QString kAssets = QStringLiteral(KWIBO_SOURCE_DIR "/assets/");

// A file that can't be opened gives the same empty array as an empty file. Callers therefore test
// for emptiness or a signature first, and a missing asset fails there.
QByteArray readAsset(const QString& relative)
{
    QFile file(kAssets + relative);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// GoogleTest accepts only letters, digits and underscores in parameter names, so "dier0.gif"
// becomes "dier0_gif". Names must stay distinct after this replacement, as duplicates within a
// suite are refused.
std::string testName(std::string file)
{
    // The cast matters because isalnum is undefined for negative values, which a plain char above
    // 127 can be.
    for (char& c : file)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return file;
}

// --- pictures ------------------------------------------------------------------------

enum class PictureKind { Animal, Background, Title };

// The kind decides which rules apply: a background must be a JPEG of one exact size, while animals
// and the title must be GIFs with transparent corners.
struct PictureCase {
    std::string file;
    PictureKind kind;
};

// Gives 26 pictures: 9 "dier" and 7 "dierB" animals, 9 backgrounds and the title. The loop bounds
// are inclusive, and the numbering starts at 0 for animals but at 1 for backgrounds.
std::vector<PictureCase> pictureCases()
{
    std::vector<PictureCase> cases;
    for (int i = 0; i <= 8; ++i)
        cases.push_back({"dier" + std::to_string(i) + ".gif", PictureKind::Animal});
    for (int i = 0; i <= 6; ++i)
        cases.push_back({"dierB" + std::to_string(i) + ".gif", PictureKind::Animal});
    for (int i = 1; i <= 7; ++i)
        cases.push_back({"rif" + std::to_string(i) + ".jpg", PictureKind::Background});
    for (int i = 1; i <= 2; ++i)
        cases.push_back({"savanne" + std::to_string(i) + ".jpg", PictureKind::Background});
    cases.push_back({"kwibo.gif", PictureKind::Title});
    return cases;
}

// GoogleTest finds this overload by the argument's type and prints the file name in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.file;
}

class AssetPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(AssetPicture, LoadsWithQtInItsFormatAndSize)
{
    const PictureCase& c = GetParam();
    const QString relative = QStringLiteral("Beeld/") + QString::fromStdString(c.file);
    const QByteArray bytes = readAsset(relative);
    ASSERT_FALSE(bytes.isEmpty()) << c.file << " is missing or empty";

    // Whatever is not a background has to be a GIF, so a new kind would be held to the GIF
    // signature unless this line changes.
    const bool gif = c.kind != PictureKind::Background;
    if (gif)
        EXPECT_TRUE(bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) << c.file << " is not a GIF";
    else
        EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF")) << c.file << " is not a JPEG";

    const QImage image(kAssets + relative);
    ASSERT_FALSE(image.isNull()) << c.file << " does not load with QImage";
    // A QPixmap needs a running QGuiApplication, unlike the QImage above, so this test can't run
    // under a main that creates none.
    EXPECT_FALSE(QPixmap(kAssets + relative).isNull()) << c.file << " does not load with QPixmap";

    switch (c.kind) {
    case PictureKind::Background:
        EXPECT_EQ(image.size(), QSize(1600, 1120)) << c.file;
        break;
    case PictureKind::Animal:
        // The longer side alone counts: 120 x 210 passes, 190 x 190 does not.
        EXPECT_GE(std::max(image.width(), image.height()), 200) << c.file << " is too small to stay sharp";
        // Animals go on into the title's case on purpose, because they need the same transparent
        // corners.
        [[fallthrough]];
    case PictureKind::Title:
        ASSERT_TRUE(image.hasAlphaChannel()) << c.file << " has no transparency";
        // The art stands free: the corners are background and must be see-through.
        for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << c.file << " corner " << corner.x() << "," << corner.y();
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Beeld, AssetPicture, ::testing::ValuesIn(pictureCases()),
                         [](const auto& info) { return testName(info.param.file); });

// Grows a rectangle by one pixel at a time, starting from a null one, which leaves the first
// pixel's own rectangle after the union. Alpha up to 8 counts as empty, so a faint haze does not
// widen the bounds. A fully transparent image gives a null rectangle.
QRect opaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 8)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// How closely an animal picture, shrunk so that its long side is `side` pixels,
// matches the title picture at its best place: the mean difference per colour
// channel sum over the animal's opaque cells, compared on a grid of 12 cells a
// side so that small shifts and redrawing do not matter. Transparent title
// cells count as far off.
double bestMatch(const QImage& title, const QImage& animal, int side)
{
    // The grid is coarse on purpose: a finer one would make the result sensitive to small shifts,
    // and a coarser one would blur different animals together.
    constexpr int kCells = 12;
    // The empty margin is cut off first, so that `side` measures the drawn animal and not its
    // canvas.
    const QImage art = animal.copy(opaqueBounds(animal));
    // The width of a cell in title pixels, kept as a fraction: side 94 gives about 7.83. Both
    // pictures are shrunk by it, so one pixel of either small image stands for one cell.
    const double cell = double(side) / kCells;
    const double artScale = double(side) / std::max(art.width(), art.height());
    // For art of 200 x 100 and side 70, artScale is 0.35 and a cell 5.83 pixels, which gives a
    // thumb of 12 x 6 cells. The lower bound of 1 keeps very thin art from rounding to an empty
    // image.
    const QImage thumb = art.scaled(std::max(1, int(std::lround(art.width() * artScale / cell))),
                                    std::max(1, int(std::lround(art.height() * artScale / cell))), Qt::IgnoreAspectRatio,
                                    Qt::SmoothTransformation);
    const QImage small = title.scaled(int(std::lround(title.width() / cell)), int(std::lround(title.height() / cell)),
                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // This start value is also the result when the thumb does not fit in the title or has no
    // opaque cell, and the caller then reads it as no resemblance.
    double best = 1e9;
    // Tries each whole-cell position where the thumb lies fully inside the title. A title 20 cells
    // wide and a thumb of 12 give ox from 0 to 8.
    for (int oy = 0; oy + thumb.height() <= small.height(); ++oy) {
        for (int ox = 0; ox + thumb.width() <= small.width(); ++ox) {
            double difference = 0;
            int cells = 0;
            for (int y = 0; y < thumb.height(); ++y) {
                for (int x = 0; x < thumb.width(); ++x) {
                    const QColor a = thumb.pixelColor(x, y);
                    // Cells at the animal's edge or outside it are mixed with transparency, and
                    // their colour says little about the animal.
                    if (a.alpha() < 200)
                        continue;
                    const QColor t = small.pixelColor(ox + x, oy + y);
                    // 765 is the greatest difference three channels can have, that of black
                    // against white. An animal laid over an empty part of the title thus scores
                    // badly instead of matching by chance.
                    difference += t.alpha() < 128 ? 3 * 255
                                                  : std::abs(a.red() - t.red()) + std::abs(a.green() - t.green())
                                                        + std::abs(a.blue() - t.blue());
                    ++cells;
                }
            }
            // Dividing by the compared cells makes thin and broad animals comparable, and the test
            // keeps a thumb without opaque cells from dividing by zero.
            if (cells > 0)
                best = std::min(best, difference / cells);
        }
    }
    return best;
}

// The title picture is shown beside the grid while the child answers, so it
// must hold none of the animals a child could take for the ones it saw.
TEST(AssetTitle, ShowsNoneOfTheAnimals)
{
    // Both pictures are brought to one 32-bit format with alpha before they are scaled and
    // compared. Converting a null image leaves it null, so the check below still sees a failed
    // load.
    const QImage title = QImage(kAssets + QStringLiteral("Beeld/kwibo.gif")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(title.isNull());
    for (const PictureCase& c : pictureCases()) {
        if (c.kind != PictureKind::Animal)
            continue;
        const QImage animal =
            QImage(kAssets + QStringLiteral("Beeld/") + QString::fromStdString(c.file)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(animal.isNull()) << c.file;
        // bestMatch looks for one size at a time, so three sizes in title pixels are tried. The
        // limit is on the summed scale of 0 to 765, so 50 is a mean of about 17 per channel.
        for (const int side : {70, 94, 130})
            EXPECT_GT(bestMatch(title, animal, side), 50.0) << c.file << " at " << side << " pixels";
    }
}

// Each GIF the tools made has a sharper RGBA PNG of the same art and outline
// beside it, listed with the GIF's SHA-256 in hires.txt, and the list names
// no other file: the program shows the PNG while the GIF is the listed one.
TEST(AssetSharperPicture, EveryGameGifHasAPngOfItsArtListedWithTheGifsHash)
{
    const QByteArray list = readAsset(QStringLiteral("Beeld/hires.txt"));
    ASSERT_FALSE(list.isEmpty()) << "Beeld/hires.txt is missing";
    std::map<std::string, QByteArray> listed;
    for (const QByteArray& line : list.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // The hash and the name are parted by two spaces, so splitting at single ones yields an
        // empty middle field: three fields, with the name in the third. One space would give two
        // fields and fail.
        const QList<QByteArray> fields = line.split(' ');
        ASSERT_EQ(fields.size(), 3) << "not \"<sha256>  <gif>\": " << line.toStdString();
        // A name listed twice keeps its last hash.
        listed[fields[2].toStdString()] = fields[0];
    }
    std::set<std::string> gifs;
    for (const PictureCase& c : pictureCases()) {
        if (c.kind != PictureKind::Background)
            gifs.insert(c.file);
    }
    // The names are copied out before the loop below, where looking up a missing file in the map
    // would add it.
    std::set<std::string> names;
    for (const auto& [name, hash] : listed)
        names.insert(name);
    EXPECT_EQ(names, gifs) << "hires.txt lists other files than the game's GIFs";

    for (const std::string& file : gifs) {
        SCOPED_TRACE(file);
        const QString gifPath = QStringLiteral("Beeld/") + QString::fromStdString(file);
        const QByteArray gifBytes = readAsset(gifPath);
        // toHex writes lower-case digits, so the list must too. A file absent from the list yields
        // an empty hash here and fails the comparison.
        EXPECT_EQ(QCryptographicHash::hash(gifBytes, QCryptographicHash::Sha256).toHex(), listed[file]);

        // replace changes the string it is called on, hence the temporary copy: gifPath is needed
        // again below.
        const QString pngPath = QString(gifPath).replace(QLatin1String(".gif"), QLatin1String(".png"));
        ASSERT_TRUE(readAsset(pngPath).startsWith("\x89PNG")) << "no PNG beside it";
        const QImage png = QImage(kAssets + pngPath).convertToFormat(QImage::Format_ARGB32);
        const QImage gif = QImage(kAssets + gifPath).convertToFormat(QImage::Format_ARGB32);
        // Large enough for the largest place at 3840 x 2160 (a scene animal
        // 500 pixels high, the title on the thank-you screen 1207 wide), and
        // the GIF's shape.
        EXPECT_GE(png.width(), 2 * gif.width());
        // The tolerance is on the ratio itself: for a GIF of 200 x 100, a PNG of 400 x 200 gives
        // 2.00 and passes, while 400 x 202 gives 1.98 and fails.
        EXPECT_NEAR(double(png.width()) / png.height(), double(gif.width()) / gif.height(), 0.01);
        EXPECT_GE(std::max(png.width(), png.height()), 500);

        // Smooth edges: many pixels partly transparent, where the GIF has none.
        int partly = 0;
        for (int y = 0; y < png.height(); ++y)
            for (int x = 0; x < png.width(); ++x)
                partly += qAlpha(png.pixel(x, y)) > 0 && qAlpha(png.pixel(x, y)) < 255 ? 1 : 0;
        // The bound grows with the width as an outline does, not with the area: a PNG 500 pixels
        // wide needs more than 1000 partly transparent pixels.
        EXPECT_GT(partly, png.width() * 2) << "the PNG's edges are not smooth";

        // The same art and outline: shrunk to the GIF's size, its opaque
        // pixels are where the GIF's are, and its colours are the GIF's.
        const QImage small = png.scaled(gif.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The two sums answer different questions: disagree measures the outline over the whole
        // picture, colourDifference the colours inside it.
        int disagree = 0;
        int opaque = 0;
        double colourDifference = 0;
        for (int y = 0; y < gif.height(); ++y) {
            for (int x = 0; x < gif.width(); ++x) {
                const QRgb a = small.pixel(x, y);
                const QRgb b = gif.pixel(x, y);
                // Shrinking leaves soft edges, so half opacity decides which side of the outline a
                // pixel is on. The GIF's pixels are judged by the same threshold.
                disagree += (qAlpha(a) >= 128) != (qAlpha(b) >= 128) ? 1 : 0;
                // Colours are compared where both pictures are solid, because at a soft edge the
                // shrunk PNG's colour is uncertain.
                if (qAlpha(a) >= 250 && qAlpha(b) == 255) {
                    ++opaque;
                    colourDifference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                                        + std::abs(qBlue(a) - qBlue(b));
                }
            }
        }
        // Without a shared solid pixel the division below would be by zero and the outline limit
        // would be 0.
        ASSERT_GT(opaque, 0);
        // The limit is 3 in 100 of the solid pixels, in whole numbers: 10000 of them allow at most
        // 299 disagreements.
        EXPECT_LT(disagree, opaque * 3 / 100) << "the outline differs from the GIF's";
        // This is a mean over three summed channels, so 30 amounts to 10 per channel.
        EXPECT_LT(colourDifference / opaque, 30.0) << "the colours differ from the GIF's";
    }
}

// --- pictures compiled into the program ----------------------------------------------

struct FormPictureCase {
    std::string file;
    // The least length in pixels of the shorter side, so a wide but flat picture does not pass.
    int minSide;
};

void PrintTo(const FormPictureCase& c, std::ostream* out)
{
    *out << c.file;
}

class AssetFormPicture : public ::testing::TestWithParam<FormPictureCase> {};

TEST_P(AssetFormPicture, LoadsAsPngOfUsableSize)
{
    const FormPictureCase& c = GetParam();
    const QByteArray bytes = readAsset(QStringLiteral("forms/") + QString::fromStdString(c.file));
    ASSERT_TRUE(bytes.startsWith("\x89PNG")) << c.file << " is missing or not a PNG";
    // Naming the format makes Qt decode the bytes as PNG instead of working out the format itself.
    const QImage image = QImage::fromData(bytes, "PNG");
    ASSERT_FALSE(image.isNull()) << c.file;
    EXPECT_GE(std::min(image.width(), image.height()), c.minSide) << c.file;
}

INSTANTIATE_TEST_SUITE_P(Forms, AssetFormPicture,
                         ::testing::Values(FormPictureCase{"logo.png", 64}, FormPictureCase{"info.png", 64},
                                           FormPictureCase{"muziek.png", 64},
                                           FormPictureCase{"muziekkeuze.png", 64},
                                           FormPictureCase{"help.png", 64}, FormPictureCase{"instellen.png", 64},
                                           FormPictureCase{"sluiten.png", 64}, FormPictureCase{"icon.png", 32}),
                         [](const auto& info) { return testName(info.param.file); });

// A plain TEST can share this name with the fixture class because the parameterised tests run
// under the prefixed suite name "Forms/AssetFormPicture".
TEST(AssetFormPicture, HandPointerHotSpotLiesOnTheHand)
{
    const QImage hand(kAssets + QStringLiteral("forms/hand.png"));
    ASSERT_FALSE(hand.isNull());
    EXPECT_TRUE(hand.size() == QSize(32, 32) || hand.size() == QSize(48, 48)) << "cursor size";

    const QString readme = QString::fromUtf8(readAsset(QStringLiteral("forms/README.md")));
    // The README is input to this test, so its wording matters: "hand.png hotspot: 5,2" yields the
    // point (5, 2), and a space after the comma would not match.
    const auto match = QRegularExpression(QStringLiteral("hand\\.png hotspot: (\\d+),(\\d+)")).match(readme);
    ASSERT_TRUE(match.hasMatch()) << "forms/README.md names no hot spot for hand.png";
    const QPoint hotSpot(match.captured(1).toInt(), match.captured(2).toInt());
    // Must come before the pixel is read, since QImage has no valid pixel outside its bounds.
    ASSERT_TRUE(hand.rect().contains(hotSpot));
    EXPECT_GT(qAlpha(hand.pixel(hotSpot)), 127) << "the hot spot must be on the fingertip, not beside it";
}

// --- sounds and tunes ----------------------------------------------------------------

class AssetAudio : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so the tests share one device. The outcome is
    // stored in audioReady for SetUp to report.
    static void SetUpTestSuite()
    {
        // The last argument 0 keeps a driver already chosen in the environment. SDL reads the
        // variable when audio starts, so it must be set before SDL_Init.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        audioReady = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
        Mix_SetSoundFonts("/usr/share/sounds/sf2/TimGM6mb.sf2");
    }
    // Undoes the setup in reverse order, the mixer before SDL's audio. It also runs after a failed
    // setup, hence the test before closing the mixer.
    static void TearDownTestSuite()
    {
        if (audioReady)
            Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A fatal failure here makes GoogleTest skip the test's body, so no test calls the mixer
    // without an open device.
    void SetUp() override { ASSERT_TRUE(audioReady) << SDL_GetError(); }

    // Static because GoogleTest builds a new fixture object for each test, while the device
    // outlives them.
    static bool audioReady;
};

bool AssetAudio::audioReady = false;

// Reads four bytes, lowest first: 22 56 00 00 in hex is 22050. The caller must make sure that four
// bytes exist at `at`. Going through unsigned char keeps bytes above 127 from turning negative,
// and the top byte is widened before its shift because it could overflow an int.
std::uint32_t le32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint16_t le16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData() + at);
    return std::uint16_t(p[0] | (p[1] << 8));
}

// The header figures of a WAV file and where its samples lie.
struct WavFacts {
    // Zero means not found in these fields, and the tests' demands for format 1 and a byte rate
    // above 0 then fail.
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint16_t bits = 0;
    std::uint32_t byteRate = 0;
    qsizetype dataAt = 0;
    // The size as the header states it; the reader does not compare it with the length of the
    // file.
    std::uint32_t dataBytes = 0;
};

// Anything shorter than 44 bytes or without the RIFF and WAVE marks comes back as zeros, so
// callers need no separate error value.
WavFacts readWavFacts(const QByteArray& bytes)
{
    WavFacts facts;
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return facts;
    // Walks the chunks from behind the 12-byte RIFF header, so extra chunks before the samples do
    // no harm. A step is the 8-byte chunk header plus the size rounded up to even, as RIFF pads
    // odd chunks: size 5 advances 14 bytes, size 16 advances 24.
    for (qsizetype at = 12; at + 8 <= bytes.size(); at += 8 + ((le32(bytes, at + 4) + 1) & ~1u)) {
        const QByteArray id = bytes.mid(at, 4);
        if (id == "fmt ") {
            // Offsets count from the chunk's start, so the format's own fields begin at 8. The
            // sample rate at 12 and the block size at 20 are passed over.
            facts.format = le16(bytes, at + 8);
            facts.channels = le16(bytes, at + 10);
            facts.byteRate = le32(bytes, at + 16);
            facts.bits = le16(bytes, at + 22);
        } else if (id == "data") {
            facts.dataAt = at + 8;
            facts.dataBytes = le32(bytes, at + 4);
        }
    }
    return facts;
}

void expectMixerLoadsFromMemory(const QByteArray& bytes)
{
    // SDL reads straight from the array without copying it, so `bytes` must live through this
    // call. The last argument makes the mixer close the SDL_RWops, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.constData(), int(bytes.size())), 1);
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    // alen counts bytes after conversion to the open device's format, so it can differ from the
    // file's data size.
    EXPECT_GT(chunk->alen, 0u);
    Mix_FreeChunk(chunk);
}

TEST_F(AssetAudio, SoundEffectsAreShortPcmThatMixerLoadsFromMemory)
{
    for (const char* name : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(name);
        const QByteArray bytes = readAsset(QStringLiteral("Geluid/") + QLatin1String(name));
        const WavFacts wav = readWavFacts(bytes);
        EXPECT_EQ(wav.format, 1) << "not PCM";
        EXPECT_EQ(wav.bits, 16);
        // Fatal, because the length in seconds is found by dividing by this figure.
        ASSERT_GT(wav.byteRate, 0u);
        EXPECT_GT(wav.dataBytes, 0u);
        // At a byte rate of 44100, 66150 data bytes make exactly 1.5 seconds and are already too
        // long.
        EXPECT_LT(double(wav.dataBytes) / wav.byteRate, 1.5) << "seconds";
        expectMixerLoadsFromMemory(bytes);
    }
}

// Every phrase in the speech list is a 16-bit mono PCM file of a few seconds
// that holds speech: loud near full scale, and sounding for most of its
// length rather than a click in silence.
TEST_F(AssetAudio, SpokenPhrasesAre16BitPcmThatHoldSpeech)
{
    // The list is UTF-8 text with tab-separated fields, the file name first. Lines starting with #
    // are remarks.
    const QStringList lines = QString::fromUtf8(readAsset(QStringLiteral("Geluid/spraak/spraak.txt"))).split(u'\n');
    QStringList files;
    for (const QString& line : lines)
        if (!line.isEmpty() && !line.startsWith(u'#'))
            files << line.section(u'\t', 0, 0);
    // Also keeps an unreadable list from passing: without files the loop below would check
    // nothing.
    ASSERT_GE(files.size(), 13) << "the speech list is missing or short";

    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray bytes = readAsset(QStringLiteral("Geluid/spraak/") + file);
        const WavFacts wav = readWavFacts(bytes);
        EXPECT_EQ(wav.format, 1) << "not PCM";
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.channels, 1);
        ASSERT_GT(wav.byteRate, 0u);
        // The loop below reads samples by offset without further bounds checks, so the stated data
        // must lie within the file.
        ASSERT_LE(wav.dataAt + qsizetype(wav.dataBytes), bytes.size());
        const double seconds = double(wav.dataBytes) / wav.byteRate;
        EXPECT_GT(seconds, 0.5);
        EXPECT_LT(seconds, 8.0);

        // Loudness per 20 ms window.
        const int samplesPerWindow = int(wav.byteRate / 2 / 50);
        // Two bytes make one mono sample. At a byte rate of 44100 a window holds 441 samples, and
        // 88200 data bytes give 44100 samples, or 100 windows.
        const int count = int(wav.dataBytes / 2);
        int peak = 0;
        int windows = 0;
        int soundingWindows = 0;
        // A last stretch shorter than a window is left out of both the peak and the counts.
        for (int start = 0; start + samplesPerWindow <= count; start += samplesPerWindow) {
            double sum = 0;
            for (int i = start; i < start + samplesPerWindow; ++i) {
                // le16 returns an unsigned value, and the cast restores the sign: FFFF in hex
                // becomes -1. Held as an int, -32768 can be negated without overflow.
                const int value = std::int16_t(le16(bytes, wav.dataAt + 2 * i));
                peak = std::max(peak, std::abs(value));
                sum += double(value) * value;
            }
            ++windows;
            // The root of the mean square is compared with about 328, so a lone click in a silent
            // window hardly counts.
            if (std::sqrt(sum / samplesPerWindow) > 32767 * 0.01)  // above -40 dBFS
                ++soundingWindows;
        }
        EXPECT_GT(peak, 32767 * 7 / 10) << "not normalised";
        // Doubling avoids a fraction: of 100 windows at least 51 must sound. A file too short for
        // one window fails as well, since 0 is not above 0.
        EXPECT_GT(soundingWindows * 2, windows) << soundingWindows << " of " << windows << " windows sound";
        expectMixerLoadsFromMemory(bytes);
    }
}

TEST_F(AssetAudio, TunesLoadAsMidiWithMelodyAndAccompaniment)
{
    for (const char* name : {"wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid", "duits.mid",
                             "singingrain.mid", "pipeswed.mid", "cooleys.mid"}) {
        SCOPED_TRACE(name);
        const QString relative = QStringLiteral("Geluid/") + QLatin1String(name);
        const QByteArray bytes = readAsset(relative);
        ASSERT_TRUE(bytes.startsWith("MThd")) << "not a standard MIDI file";
        // MIDI stores numbers highest byte first, unlike WAV, and the track count is at bytes 10
        // and 11 of the header: 00 03 means three tracks.
        const int tracks = (static_cast<unsigned char>(bytes[10]) << 8) | static_cast<unsigned char>(bytes[11]);
        EXPECT_GE(tracks, 3) << "expected a tempo track, a melody and an accompaniment";

        // The tunes are loaded by path, not from memory like the effects, so the name is converted
        // to the local 8-bit encoding.
        Mix_Music* music = Mix_LoadMUS((kAssets + relative).toLocal8Bit().constData());
        ASSERT_NE(music, nullptr) << Mix_GetError();
        EXPECT_EQ(Mix_GetMusicType(music), MUS_MID);
        Mix_FreeMusic(music);
    }
}

// --- text files ------------------------------------------------------------------------

TEST(AssetData, HelpTextIsWindows1252WithCrLfLinesThatFitTheHelpScreen)
{
    const QByteArray bytes = readAsset(QStringLiteral("Data/Help.txt"));
    ASSERT_FALSE(bytes.isEmpty());
    // Tested on the raw bytes before decoding, so the result does not depend on what the codec
    // makes of undefined bytes.
    for (const char undefinedIn1252 : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
        EXPECT_FALSE(bytes.contains(undefinedIn1252)) << "byte not defined in Windows-1252";

    QStringDecoder decoder("Windows-1252");
    ASSERT_TRUE(decoder.isValid()) << "no Windows-1252 codec in this Qt";
    // The decoding happens when the result becomes a QString, so hasError has to be asked after
    // this line.
    const QString text = decoder(bytes);
    ASSERT_FALSE(decoder.hasError());

    ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << "the last line must end with CR LF too";
    // The closing CR LF leaves an empty piece at the end of the split, which the next line drops
    // so that it is not counted as a line of help.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    EXPECT_GE(lines.size(), 40);
    EXPECT_LE(lines.size(), 120);

    // Arial 12 pt bold at 96 dpi is 16 px; the help screen is 8415 twips = 561 px wide.
    QFont font(QStringLiteral("Arial"));
    // A size in pixels keeps the measured widths independent of the resolution of the screen the
    // test runs on.
    font.setPixelSize(16);
    font.setBold(true);
    const QFontMetrics metrics(font);
    for (const QString& line : lines) {
        // The pairs are gone after the split, so a CR or LF still present stood alone.
        EXPECT_FALSE(line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            << "bare CR or LF in: " << line.toStdString();
        EXPECT_LE(metrics.horizontalAdvance(line), 561)
            << "too wide in " << QFontInfo(font).family().toStdString() << ": " << line.toStdString();
    }
}

TEST(AssetData, HelpTextIsItsSourceAndTellsWhatReallyHappens)
{
    QFile source(QStringLiteral(KWIBO_SOURCE_DIR "/tools/assets/help/Help.nl.txt"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(source.readAll());
    QStringEncoder encoder("Windows-1252");
    // The source must use bare LF, as a CR LF there would become CR CR LF. The replacement works
    // on a copy, since the patterns below look for LF in `written`.
    const QByteArray made = encoder(QString(written).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    ASSERT_FALSE(encoder.hasError());
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts in full.
    EXPECT_TRUE(readAsset(QStringLiteral("Data/Help.txt")) == made) << "Data/Help.txt is not remade from its source";

    // The patterns are case-sensitive regular expressions in which a dot does not match a line
    // end. One with "\n" in it thus also fixes where the help text wraps, and rewrapping those
    // lines fails the test.
    const struct {
        const char* what;
        const char* pattern;
    } facts[] = {
        {"the bar fills up as the time runs out", "balk loopt vol"},
        {"the result box and its OK come before the next turn", "berichtje met je uitslag.*\\n.*\"OK\""},
        {"only as many picks as animals shown", "zoveel dieren kiezen als je er zag"},
        {"a pick cannot be undone", "ongedaan"},
        {"a right pick's mark by its shape as well as its colour", "groen kader met een vinkje"},
        {"a wrong pick's mark by its shape as well as its colour", "rood kader met een kruisje"},
        {"exercise 2 does not lead back to exercise 1", "Van oefening 2 kun je niet terug"},
        {"the top-10's score column", "Onder \"S\" staat de score"},
        {"the top-10's exercise column", "Onder \"O\" staat de soort oefening"},
        {"the arrows move over the grid", "pijltjes ga je van dier naar dier"},
        {"Space picks an animal", "spatiebalk kies je een dier"},
        {"Enter presses Starten, then Juist ?", "Enter druk je op \"Starten\",\\n.*\"Juist \\?\""},
        {"Tab moves to the next button", "Tab spring je naar de volgende knop"},
        {"F1 opens the help", "F1 opent deze uitleg"},
        {"Escape closes the help or a panel", "Escape sluit de uitleg weer,\\n.*muziekkeuze en de instellingen"},
    };
    for (const auto& fact : facts)
        EXPECT_TRUE(written.contains(QRegularExpression(QString::fromUtf8(fact.pattern)))) << fact.what;
    EXPECT_FALSE(written.contains(QStringLiteral("hoeveel tijd je nog hebt"))) << "the bar does not show the time left";
}

TEST(AssetData, ManualPageNamesTheKeys)
{
    QFile page(QStringLiteral(KWIBO_SOURCE_DIR "/packaging/kwibo.6"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    const qsizetype keys = text.indexOf(QStringLiteral(".SH KEYS"));
    ASSERT_GE(keys, 0) << "no KEYS section";
    // Cuts the text from the KEYS heading up to the next heading. The search starts one character
    // further on so that it does not find KEYS itself, and a key named elsewhere on the page does
    // not count.
    const QString section = text.mid(keys, text.indexOf(QStringLiteral(".SH "), keys + 1) - keys);
    // A key must directly follow the bold macro ".B ", while the actions below may stand anywhere
    // in the section.
    for (const char* key : {"Arrow keys", "Space", "Enter", "Tab", "F1", "Escape"})
        EXPECT_TRUE(section.contains(QString::fromLatin1(".B ") + QLatin1String(key))) << key;
    for (const char* action : {"Starten", "Juist ?", "help screen", "music", "settings"})
        EXPECT_TRUE(section.contains(QLatin1String(action))) << action;
}

TEST(AssetData, ScoreTableStartsEmpty)
{
    QFile scores(kAssets + QStringLiteral("Data/scores1.dat"));
    // Needed before the size check, because QFile gives size 0 for a missing file too.
    ASSERT_TRUE(scores.exists());
    EXPECT_EQ(scores.size(), 0);
}

} // namespace
