// Pictures that a parent put in place of the game's own: sizes read from the
// header, a bound on pixels, decoding at the size shown, a failed file not
// read again, a bounded cache and files that are not files.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDeadlineTimer>
#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "support/StuckReaderWatch.h"
#include "support/TempFolder.h"
#include "widgets/ImageBox.h"
#include "widgets/PictureCache.h"
#include "widgets/PictureFile.h"

namespace kwibo {
namespace {

namespace fs = std::filesystem;
using fixtures::StuckReaderWatch;
using fixtures::TempFolder;
using fixtures::writeFile;

// The checksum that PNG asks for after each chunk, computed bit by bit without a table. The
// register starts with all bits set and is inverted at the end. For the four letters IEND it gives
// AE426082, the last four bytes of ordinary PNG files.
quint32 crc32(const std::string& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first, whatever the order of the machine: 1024
// becomes the bytes 00 00 04 00.
std::string bigEndian32(quint32 value)
{
    std::string bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers the type and the data. An IEND chunk
// therefore has length 0 and still a checksum over its four letters.
std::string pngChunk(const std::string& type, const std::string& data)
{
    return bigEndian32(static_cast<quint32>(data.size())) + type + data + bigEndian32(crc32(type + data));
}

// A PNG file of the given size whose pixel data is a few bytes of nothing,
// so that only its header can be read.
std::string pngHeaderOnly(quint32 width, quint32 height)
{
    // The lengths are given explicitly because the text holds zero bytes: without the 5 the string
    // would end after 08 02 and the header would be three bytes short of its 13. Those two bytes
    // mean 8 bits for each channel and plain RGB. With correct checksums the size can be read, and
    // only decoding the pixels fails.
    return std::string("\x89PNG\r\n\x1A\n", 8)
           + pngChunk("IHDR", bigEndian32(width) + bigEndian32(height) + std::string("\x08\x02\x00\x00\x00", 5))
           + pngChunk("IDAT", std::string(8, '\x55')) + pngChunk("IEND", "");
}

// Encodes in memory, so a test can write the bytes under a name whose ending does not match the
// format.
std::string encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string pictureFile(int width, int height, const char* format, QRgb color = qRgb(200, 40, 40))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return encoded(image, format);
}

// Each warning ends with a line break, so this counts the warnings in captured output.
int lineCount(const std::string& text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// Writes the pictures of a test into a folder of its own and gives their paths back as the widgets
// take them. The one `warnings` object is handed to every reader and cache of a test, and it is
// what remembers which files were already reported.
class PictureTest : public ::testing::Test {
protected:
    QString write(const std::string& name, const std::string& bytes) const
    {
        writeFile(folder.path() / name, bytes);
        return path(name);
    }
    QString path(const std::string& name) const { return QString::fromStdString((folder.path() / name).string()); }

    TempFolder folder;
    Warnings warnings;
};

// The bound is 50 million pixels: 7072 x 7072 is 50,013,184 and is past it, while 10000 x 5000
// equals it. Below the bound the longer side is brought down to 1024, so 3000 x 1500 gives 1500 x
// 1024 / 3000 = 512 for the other side. A picture already within 1024 is not enlarged.
TEST_F(PictureTest, SizesComeFromTheHeaderAndPicturesAboveTheBoundAreRefused)
{
    const struct {
        const char* what;
        std::string bytes;
        QSize within1024;  // the size readPictureWithin(1024) gives; empty for none
        bool warned;       // refused, or no picture in it
    } cases[] = {
        {"20000 x 20000, header only", pngHeaderOnly(20000, 20000), {}, true},
        {"7072 x 7072 is past 50 million pixels", pngHeaderOnly(7072, 7072), {}, true},
        {"10000 x 5000 is exactly the bound, header only: read and found broken", pngHeaderOnly(10000, 5000), {}, true},
        {"3000 x 1500 PNG decodes at 1024 x 512", pictureFile(3000, 1500, "PNG"), {1024, 512}, false},
        {"1500 x 3000 JPEG decodes at 512 x 1024", pictureFile(1500, 3000, "JPEG"), {512, 1024}, false},
        {"300 x 200 PNG decodes whole", pictureFile(300, 200, "PNG"), {300, 200}, false},
        {"a PNG named .gif is read by its bytes", pictureFile(40, 30, "PNG"), {40, 30}, false},
        {"bytes of no picture", std::string(100, 'x'), {}, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a file name of its own because a file is reported only once, and a reused
        // name could hide a warning that is expected.
        const QString file = write("picture" + std::to_string(index++) + ".gif", c.bytes);
        ::testing::internal::CaptureStderr();
        const QImage image = readPictureWithin(file, 1024, warnings);
        // This text hides the fixture's member of the same name from here on. The call one line up
        // still gets the member.
        const std::string warnings = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(image.isNull(), c.within1024.isEmpty());
        if (!image.isNull()) {
            EXPECT_EQ(image.size(), c.within1024);
        }
        const bool warned = warnings.find("kwibo: " + file.toStdString()) != std::string::npos;
        EXPECT_EQ(warned, c.warned) << warnings;
    }
}

TEST_F(PictureTest, AtAGivenSizeAPictureIsStretchedToIt)
{
    const QString file = write("wide.png", pictureFile(3000, 1500, "PNG", qRgb(10, 200, 30)));
    // A picture twice as wide as high is squeezed into 90 by 120, so the proportions are not kept.
    // It has one colour throughout, so the middle pixel must come out unchanged.
    const QImage image = readPictureAt(file, {90, 120}, warnings);
    EXPECT_EQ(image.size(), QSize(90, 120));
    EXPECT_EQ(image.pixel(45, 60), qRgb(10, 200, 30));
}

TEST_F(PictureTest, AFailedOrRefusedFileIsNotReadAgainUntilItChanges)
{
    PictureCache cache(warnings);
    const QString broken = write("broken.gif", std::string(100, 'x'));
    const QString huge = write("huge.gif", pngHeaderOnly(20000, 20000));
    ::testing::internal::CaptureStderr();
    // The third size repeats the first, so neither a new size nor a known one may lead to another
    // try at a file that failed.
    for (const QSize size : {QSize(70, 70), QSize(130, 120), QSize(70, 70)}) {
        EXPECT_TRUE(cache.picture(broken, size).isNull());
        EXPECT_TRUE(cache.picture(huge, size).isNull());
    }
    cache.decodeAhead({broken, huge});
    EXPECT_EQ(lineCount(::testing::internal::GetCapturedStderr()), 2) << "one warning for each file";
    // The refused file counts as one decode, just as the broken one does, so two files make 2
    // however often they are asked for.
    EXPECT_EQ(cache.holdings().decodes, 2);

    // A parent puts a good picture in place of the broken one.
    const QString replacement = write("new.gif", pictureFile(50, 50, "PNG"));
    // The rename puts the complete new file under the old path in one step, so the cache cannot
    // meet it half written.
    fs::rename(replacement.toStdString(), broken.toStdString());
    EXPECT_EQ(cache.picture(broken, {70, 70}).size(), QSize(70, 70));
    // The new file is read once, which raises the count from 2 to 3.
    EXPECT_EQ(cache.holdings().decodes, 3);
}

TEST_F(PictureTest, ThreeHundredSizesLeaveTheSizesInUseAndAFewOthers)
{
    std::vector<QString> files;
    for (int i = 0; i < 3; ++i)
        files.push_back(write("dier" + std::to_string(i) + ".gif", pictureFile(200, 200, "PNG")));
    const QStringList paths(files.begin(), files.end());

    const struct {
        const char* what;
        bool madeAhead;
    } cases[] = {
        {"each size asked for when it is shown", false},
        {"each size made ahead first, as a screen does on a new layout", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PictureCache cache(warnings);
        std::vector<QSize> lastSizes;
        for (int step = 1; step <= 300; ++step) {
            // The grid size is square and the scene size is not, so the two never coincide and the
            // 300 steps ask for 600 different sizes.
            const QSize grid(60 + step, 60 + step);
            const QSize scene(120 + step, 110 + step);
            if (c.madeAhead)
                cache.decodeAhead(paths, {grid, scene});
            for (const QString& file : files) {
                EXPECT_EQ(cache.picture(file, grid).size(), grid);
                EXPECT_EQ(cache.picture(file, scene).size(), scene);
            }
            // The last two steps give four sizes: 359 x 359, 419 x 409, 360 x 360 and 420 x 410.
            // These must be exactly the ones the cache still holds, so this range has to change
            // along with kKeptSizes.
            if (step >= 299) {
                lastSizes.push_back(grid);
                lastSizes.push_back(scene);
            }
        }
        ASSERT_EQ(static_cast<int>(lastSizes.size()), PictureCache::kKeptSizes);

        const PictureCache::Holdings held = cache.holdings();
        EXPECT_EQ(held.decodes, 3) << "every new size was scaled from the decoded file";
        // The two sides must agree: with pictures made ahead nothing is scaled on the calling
        // thread, and without them something has to be.
        EXPECT_EQ(held.scaledOnCaller == 0, c.madeAhead) << "pictures made ahead are taken, not made again";
        EXPECT_EQ(held.sources, 3);
        EXPECT_EQ(held.pictures, 3 * PictureCache::kKeptSizes);
        // Four bytes a pixel for the three decoded files, 480,000 in all. The loop adds the three
        // pictures at each of the four sizes kept, so any older size still held would show up as
        // extra bytes.
        qint64 expectedBytes = 3 * 200 * 200 * 4;
        for (const QSize size : lastSizes)
            expectedBytes += 3 * static_cast<qint64>(size.width()) * size.height() * 4;
        EXPECT_EQ(held.bytes, expectedBytes);

        // A size still held is given again, not made again.
        EXPECT_EQ(cache.picture(files[0], lastSizes[0]).cacheKey(), cache.picture(files[0], lastSizes[0]).cacheKey());
    }
}

TEST_F(PictureTest, PicturesMadeAheadAreThoseAScaleOfTheDecodedFileGives)
{
    // A soft-edged round picture with see-through corners, as the animals are.
    QImage round(512, 512, QImage::Format_ARGB32);
    for (int y = 0; y < round.height(); ++y)
        for (int x = 0; x < round.width(); ++x) {
            // The picture is 512 wide, so its centre lies between pixels, at 255.5. Alpha is 0
            // from a distance of 250 outwards and rises by 8 for each pixel inwards, reaching 255
            // about 32 pixels further in. The corners, some 361 away, would come out negative
            // without the clamp.
            const double distance = std::hypot(x - 255.5, y - 255.5);
            const int alpha = std::clamp(static_cast<int>((250 - distance) * 8), 0, 255);
            round.setPixel(x, y, qRgba(x / 2, y / 2, 200, alpha));
        }
    const struct {
        const char* what;
        std::string bytes;
        QSize size;
    } cases[] = {
        {"a PNG with soft see-through edges, made smaller", encoded(round, "PNG"), {266, 270}},
        {"the same PNG, made larger than its file", encoded(round, "PNG"), {613, 586}},
        {"the same PNG, at its own size", encoded(round, "PNG"), {512, 512}},
        {"an opaque JPEG", pictureFile(300, 200, "JPEG", qRgb(30, 90, 160)), {133, 126}},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = write("dier" + std::to_string(index++) + ".gif", c.bytes);
        PictureCache cache(warnings);
        cache.decodeAhead({file}, {c.size});
        const QImage made = cache.picture(file, c.size).toImage().convertToFormat(QImage::Format_ARGB32);

        const QImage decoded = readPictureWithin(file, PictureCache::kSourceSide, warnings);
        // At its own size the decoded picture is taken as it is, because a smooth scale to the
        // same size is not what the third case is about.
        const QImage scaled =
            decoded.size() == c.size ? decoded : decoded.scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The expected image goes through a QPixmap as well. A pixmap may store see-through
        // colours in another format and round them, and both sides have to be rounded alike to be
        // equal.
        EXPECT_EQ(made, QPixmap::fromImage(scaled).toImage().convertToFormat(QImage::Format_ARGB32));
        EXPECT_EQ(cache.holdings().scaledOnCaller, 0);
    }
}

// A picture made ahead belongs to the file as it was at that time. Once the file is replaced,
// neither a picture already shown nor one still waiting to be shown may be given out.
TEST_F(PictureTest, AFileReplacedAfterItsPicturesWereMadeAheadShowsTheNewPicture)
{
    const QSize grid(69, 70);
    const QSize scene(133, 126);
    const struct {
        const char* what;
        bool gridShownFirst;
    } cases[] = {
        {"replaced before any of its pictures was shown", false},
        {"replaced after its grid picture was shown", true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "dier" + std::to_string(index++) + ".gif";
        const QString file = write(name, pictureFile(300, 300, "PNG", qRgb(250, 0, 0)));
        PictureCache cache(warnings);
        cache.decodeAhead({file}, {grid, scene});
        if (c.gridShownFirst) {
            EXPECT_EQ(cache.picture(file, grid).toImage().pixel(30, 30), qRgb(250, 0, 0));
        }
        // Both pictures are made before the parent replaces the file.
        const QDeadlineTimer deadline(std::chrono::seconds(20));
        while (cache.holdings().pictures < 2 && !deadline.hasExpired())
            QThread::msleep(1);
        ASSERT_EQ(cache.holdings().pictures, 2);

        // The new file has the same width and height as the old one, so its size in pixels cannot
        // give the change away.
        const QString replacement = write("new" + name, pictureFile(300, 300, "PNG", qRgb(0, 0, 250)));
        fs::rename(replacement.toStdString(), file.toStdString());
        EXPECT_EQ(cache.picture(file, grid).toImage().pixel(30, 30), qRgb(0, 0, 250));
        EXPECT_EQ(cache.picture(file, scene).toImage().pixel(60, 60), qRgb(0, 0, 250));
        // One decode for each version of the file: the new scene picture is scaled from the source
        // that the new grid picture already brought in.
        EXPECT_EQ(cache.holdings().decodes, 2);
    }
}

TEST_F(PictureTest, DecodingAheadLeavesNothingToDecodeWhenThePicturesAreShown)
{
    PictureCache cache(warnings);
    const QString large = write("large.gif", pictureFile(2400, 1600, "PNG", qRgb(0, 0, 250)));
    const QString small = write("small.gif", pictureFile(80, 80, "BMP", qRgb(250, 0, 0)));
    // The large file is a PNG and the small one a BMP, both named .gif, so they are again read by
    // their bytes. The second call names files already decoded and must add nothing.
    cache.decodeAhead({large, small, path("missing.gif")});
    cache.decodeAhead({large, small});
    EXPECT_EQ(cache.holdings().decodes, 2) << "each file once; a missing file is not opened";

    EXPECT_EQ(cache.picture(large, {133, 126}).toImage().pixel(60, 60), qRgb(0, 0, 250));
    EXPECT_EQ(cache.picture(small, {69, 70}).toImage().pixel(30, 30), qRgb(250, 0, 0));
    EXPECT_TRUE(cache.picture(path("missing.gif"), {69, 70}).isNull());
    // Showing three pictures raises no count: two come from held sources, and the missing file
    // gives an empty picture without being opened.
    EXPECT_EQ(cache.holdings().decodes, 2);
    EXPECT_EQ(cache.holdings().sources, 2);
    // The side of 1600 shrinks to 1600 x 1024 / 2400, rounded to 683. Together with the small
    // source and the two shown pictures that allows 2,909,520 bytes, while the large file at full
    // size would take 15,360,000 alone.
    EXPECT_LE(cache.holdings().bytes, 1024 * 683 * 4 + 80 * 80 * 4 + 133 * 126 * 4 + 69 * 70 * 4)
        << "the large file is held at most 1024 pixels wide";
}

// Under a bound (the largest picture the screen can show) a source holds no
// more pixels than that picture; a picture larger than the bound, when the
// bound made the source smaller than its file, decodes the file again, so it
// is as sharp as the file decoded at its size.
TEST_F(PictureTest, ABoundKeepsSourcesSmallAndALargerPictureDecodesTheFileAgain)
{
    const struct {
        const char* what;
        QSize file;
        QSize bound;
        QSize firstSource;  // the source after the first picture
        QSize larger;       // a picture asked for after that
        int decodes;        // in all
    } cases[] = {
        {"a large square file", {512, 512}, {100, 90}, {100, 90}, {200, 180}, 2},
        {"a wide file larger both ways", {400, 100}, {100, 90}, {100, 90}, {100, 95}, 2},
        {"a file larger one way only is held whole", {400, 60}, {100, 90}, {400, 60}, {200, 95}, 1},
        {"a file smaller than the bound is held whole", {50, 40}, {100, 90}, {50, 40}, {200, 180}, 1},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QImage art(c.file, QImage::Format_ARGB32);
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                art.setPixel(x, y, qRgba(x * 255 / art.width(), y * 255 / art.height(), (x ^ y) & 0xFF, 255 - x % 128));
        const QString file = write("dier" + std::to_string(index++) + ".gif", encoded(art, "PNG"));
        PictureCache cache(warnings);
        cache.setSourceBound(c.bound);
        cache.decodeAhead({file});
        // A size inside the bound, 60 x 54 for a bound of 100 x 90, which the source can serve
        // without another decode.
        const QSize grid = c.bound * 0.6;
        EXPECT_EQ(cache.picture(file, grid).size(), grid);
        EXPECT_EQ(cache.picture(file, c.bound).size(), c.bound);
        const PictureCache::Holdings held = cache.holdings();
        EXPECT_EQ(held.decodes, 1);
        // Taking off the two pictures leaves the bytes of the source. In the first case the
        // pictures are 60 x 54 and 100 x 90, or 48,960 bytes, and the source adds 36,000 for its
        // own 100 x 90.
        EXPECT_EQ(held.bytes - 4 * (grid.width() * grid.height() + c.bound.width() * c.bound.height()),
                  4 * c.firstSource.width() * c.firstSource.height())
            << "the source";

        const QImage shown = cache.picture(file, c.larger).toImage();
        EXPECT_EQ(cache.holdings().decodes, c.decodes);
        if (c.decodes == 2) {
            // Both sides are brought to the format of the shown picture, since the pixmap may
            // store see-through colours differently from the decoder.
            EXPECT_EQ(shown, readPictureAt(file, c.larger, warnings).convertToFormat(shown.format()))
                << "as sharp as the file decoded at the larger size";
        }
    }
}

// The screen moves the bound to its scene's size at each layout. A source
// that the old bound cut is decoded again at the new one, smaller or larger,
// so it is the scene's picture and no second copy beside it; a source held
// whole is kept.
TEST_F(PictureTest, AMovedBoundDecodesACutSourceAgainAtTheNewBound)
{
    const struct {
        const char* what;
        QSize file;
        QSize movedTo;
        int decodes;       // in all
        QSize heldSource;  // after the move
    } cases[] = {
        {"a smaller bound", {512, 512}, {150, 140}, 2, {150, 140}},
        {"a larger bound", {512, 512}, {260, 250}, 2, {260, 250}},
        {"a file held whole", {120, 100}, {150, 140}, 1, {120, 100}},
    };
    // The 512 x 512 files are cut at this bound and the 120 x 100 file is not, which decides
    // whether moving the bound costs a second decode.
    const QSize firstBound(200, 190);
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString file =
            write("dier" + std::to_string(index++) + ".gif", pictureFile(c.file.width(), c.file.height(), "PNG"));
        PictureCache cache(warnings);
        cache.setSourceBound(firstBound);
        cache.decodeAhead({file}, {firstBound});
        ASSERT_EQ(cache.picture(file, firstBound).size(), firstBound);

        // The bound is moved before the new sizes are prepared, in the order a new layout needs,
        // so that the new decode already follows it.
        cache.setSourceBound(c.movedTo);
        cache.decodeAhead({file}, {c.movedTo});
        EXPECT_EQ(cache.picture(file, c.movedTo).size(), c.movedTo);
        const PictureCache::Holdings held = cache.holdings();
        EXPECT_EQ(held.decodes, c.decodes);
        // When the file is decoded again its old picture goes along with the old source, and only
        // the new picture is counted. A source held whole keeps the picture of the first bound
        // too: 84,000 and 152,000 bytes, beside 48,000 for the source.
        const qint64 pictures = 4LL * c.movedTo.width() * c.movedTo.height()
                                + (c.decodes == 1 ? 4LL * firstBound.width() * firstBound.height() : 0);
        EXPECT_EQ(held.bytes - pictures, 4LL * c.heldSource.width() * c.heldSource.height()) << "the source";
    }
}

// Opening a FIFO for reading waits until something opens it for writing, which nothing does here,
// so a reader that tried would hang. Each way of reading a picture is tried on it in turn.
TEST_F(PictureTest, AFifoIsNeverOpened)
{
    const fs::path fifo = folder.path() / "dier0.gif";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    StuckReaderWatch watch({fifo});
    PictureCache cache(warnings);
    cache.decodeAhead({path("dier0.gif")});
    EXPECT_TRUE(cache.picture(path("dier0.gif"), {70, 70}).isNull());
    EXPECT_EQ(cache.holdings().decodes, 0);
    ImageBox box(nullptr, QStringLiteral("img01"));
    // The box gets a size first, so that loading has a picture size to aim for and the path is
    // really considered.
    box.resize(200, 100);
    box.loadPicture(path("dier0.gif"), warnings);
    EXPECT_TRUE(box.pixmap().isNull());
    EXPECT_TRUE(readPictureAt(path("dier0.gif"), {10, 10}, warnings).isNull());
    EXPECT_FALSE(watch.finish()) << "a picture reader waited on the FIFO";
}

TEST_F(PictureTest, EachFileThatGivesNoPictureIsReportedOnceAndAMissingOneIsNot)
{
    // A GIF cut off in its colour table, before any of its picture.
    const std::string gif = fixtures::readFile(KWIBO_SOURCE_DIR "/assets/Beeld/dier1.gif");
    // Makes sure the asset was found and read, because the 100 bytes cut from it below would
    // otherwise prove nothing.
    ASSERT_GT(gif.size(), 1000u);
    write("truncated.gif", gif.substr(0, 100));
    write("text.gif", "Dit is geen plaatje.\r\n");
    // The first link points to itself and can never be resolved, which counts as a failure worth a
    // warning. The second leads to a name that does not exist and is treated like a missing file.
    fs::create_symlink("loop.gif", folder.path() / "loop.gif");
    fs::create_symlink("nowhere.gif", folder.path() / "dangling.gif");
    const struct { const char* name; bool warned; } cases[] = {
        {"truncated.gif", true}, {"text.gif", true}, {"loop.gif", true},
        {"missing.gif", false}, {"dangling.gif", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = path(c.name);
        // Each way a screen reads a picture, twice over.
        ::testing::internal::CaptureStderr();
        // Every pass makes new caches and a new box, so none of them can know that the file was
        // reported before. That there is still one line shows that the record is kept in the
        // shared `warnings`.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(readPictureWithin(file, 1024, warnings).isNull());
            PictureCache cache(warnings);
            cache.decodeAhead({file});
            EXPECT_TRUE(cache.picture(file, {70, 70}).isNull());
            EXPECT_TRUE(PictureCache(warnings).picture(file, {70, 70}).isNull());
            ImageBox box(nullptr, QStringLiteral("img01"));
            box.resize(200, 100);
            box.loadPicture(file, warnings);
            EXPECT_TRUE(box.pixmap().isNull());
        }
        const std::string warned = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(lineCount(warned), c.warned ? 1 : 0) << warned;
        if (c.warned) {
            // The space after the path makes sure that the whole file name was given.
            EXPECT_NE(warned.find("kwibo: " + file.toStdString() + " "), std::string::npos) << warned;
        }
    }
}

// A background is held at three bytes a pixel and still shows, at every
// size, the file decoded at that size.
TEST_F(PictureTest, ABackgroundIsHeldAtThreeBytesAPixelAndShowsAsDecoded)
{
    QImage art(600, 400, QImage::Format_RGB32);
    for (int y = 0; y < art.height(); ++y)
        for (int x = 0; x < art.width(); ++x)
            art.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString file = write("rif1.jpg", encoded(art, "JPEG"));
    ImageBox box(nullptr, QStringLiteral("img01"));
    box.resize(300, 200);
    // A hidden widget gets its resize event only when it is shown, so the box is shown first and
    // every resize below takes effect at once.
    box.show();
    box.loadPicture(file, warnings);
    for (const QSize size : {QSize(300, 200), QSize(250, 170), QSize(420, 280)}) {
        SCOPED_TRACE(size.width());
        box.resize(size);
        // At 300 x 200 this is 180,000 bytes instead of 240,000. The pixels are compared as 32-bit
        // images, so only the way of holding them may differ from a direct decode.
        EXPECT_EQ(box.pixmap().depth(), 24);
        EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), readPictureAt(file, size, warnings));
    }
}

TEST_F(PictureTest, ABackgroundIsDecodedForItsShownSizeAndARefusedOneLeftEmpty)
{
    ImageBox box(nullptr, QStringLiteral("img01"));
    box.resize(200, 100);
    box.show();
    box.loadPicture(write("rif1.jpg", pictureFile(3000, 2000, "JPEG")), warnings);
    EXPECT_EQ(box.pixmap().size(), box.shownPixels());
    box.resize(300, 150);
    // Growing the box brings a new decode at the new size, and the picture is not left at the size
    // of the first load.
    EXPECT_EQ(box.pixmap().size(), box.shownPixels());

    ::testing::internal::CaptureStderr();
    // The name ends in .jpg but the bytes are a PNG header of 400 million pixels, which is refused
    // by its size alone. It also has to push out the good picture that the box was showing.
    box.loadPicture(write("rif2.jpg", pngHeaderOnly(20000, 20000)), warnings);
    // Neither the resize nor the second load may report the refused file again, so one line is
    // expected for all three steps.
    box.resize(320, 160);
    box.loadPicture(path("rif2.jpg"), warnings);
    EXPECT_TRUE(box.pixmap().isNull());
    EXPECT_EQ(lineCount(::testing::internal::GetCapturedStderr()), 1);
}

}  // namespace
}  // namespace kwibo
