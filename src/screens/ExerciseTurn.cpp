#include "screens/ExerciseScreen.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "base/ProgramFolder.h"
#include "base/RandomSource.h"
#include "rules/RandomNumbers.h"
#include "widgets/CaptionFrame.h"
#include "widgets/ImageBox.h"

namespace kwibo {
namespace {

// Reads an animal picture file; a file that cannot be read gives an empty
// picture. The file is read on every call, so a replaced or removed file shows
// at once, but decoding is slow (about 1 ms for a 240 x 240 GIF), so the
// decoded picture is kept and used again while the file's bytes stay the same.
QPixmap readAnimalPicture(const QString& path)
{
    struct Decoded {
        QByteArray bytes;
        QPixmap picture;
    };
    static QHash<QString, Decoded> decoded;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        decoded.remove(path);
        return {};
    }
    const QByteArray bytes = file.readAll();
    Decoded& entry = decoded[path];
    if (entry.bytes != bytes || entry.picture.isNull())
        entry = {bytes, QPixmap::fromImage(QImage::fromData(bytes))};
    return entry.picture;
}

}  // namespace

void ExerciseScreen::on_cmdStarten_clicked()
{
    // Later turns start from the check, so the button never comes back.
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    lblStarten->hide();
    StartTurn();
}

void ExerciseScreen::StartTurn()
{
    ResetBoard();
    ShownCount = 0;
    ClickCount = 0;
    CorrectCount = 0;
    DrawNumbers();
    LoadAnimalPictures();
    ShowAnimals();
    tmrTijd.start();
    if (config_.hasCountdown) {
        CountdownStep = 1;
        prgBar1->setValue(prgBar1->minimum());
    }
}

void ExerciseScreen::DrawNumbers()
{
    lstGetallen.clear();
    UniqueRandomNumbers& numbers = modRandomGetallen();
    numbers.InitRandomNumbers(0, config_.animalCount - 1);
    for (int i = 0; i < config_.animalCount; ++i)
        lstGetallen.append(QString::number(numbers.NextRandomNumber()));
    for (int k = 0; k < config_.boxCount; ++k)
        txtGetal[k] = lstGetallen[k];
}

void ExerciseScreen::LoadAnimalPictures()
{
    TurnNumbers.assign(config_.animalCount, 0);
    for (int i = 0; i < config_.animalCount; ++i)
        TurnNumbers[i] = lstGetallen[i].toInt();

    // Grid slot i and scene place i show the same animal: read its file once
    // per turn and give both images that picture. A missing picture leaves
    // both images empty, and the turn goes on without it.
    for (int i = 0; i < config_.animalCount; ++i) {
        const std::string file = config_.animalPrefix + std::to_string(TurnNumbers[i]) + ".gif";
        const QString path = QString::fromStdString(runtimeFile("Beeld", file).string());
        const QPixmap picture = readAnimalPicture(path);
        imgDier[i]->setPicture(picture, path);
        imgDierB[i]->setPicture(picture, path);
    }
}

void ExerciseScreen::ShowAnimals()
{
    auto& random = RandomSource::instance();
    random.reseedFromClock();
    RandomChoice = static_cast<int>(random.nextFraction() * config_.largestDraw + 1);

    // The first drawn numbers are the scene places shown, and the solution in that order.
    const int shown = RandomChoice + 1;
    for (int k = 0; k < shown; ++k) {
        const int place = txtGetal[k].toInt();
        imgDierB[place]->show();
        txtOplossing[k] = QString::number(place);
    }
    ShownCount = shown;
}

void ExerciseScreen::on_tmrTijd_timeout()
{
    for (ImageBox* scene : imgDierB)
        scene->clearPicture();
    fraDier->show();
    cmdControleer->setEnabled(true);
    if (img02)
        img02->show();
    tmrTijd.stop();
    if (config_.hasCountdown)
        tmrTijd2.start();
}

void ExerciseScreen::on_imgDier_clicked(int index)
{
    ++ClickCount;
    if (ClickCount >= ShownCount + 1)
        return;
    imgDier[index]->setBorder(true);
    txtAntwoord[ClickCount - 1] = QString::number(index);
}

}  // namespace kwibo
