#include "game/HighScores.h"

#include "base/ScoreFileLocation.h"

namespace kwibo {

HighScoreFile& HighScores::file()
{
    if (!ScoresFile)
        ScoresFile.emplace(scoreFilePath(folders_, warnings_), warnings_);
    return *ScoresFile;
}

void HighScores::LoadScores()
{
    file().load(HighTable);
    emit changed();
}

void HighScores::InsertScore(std::string& playerName, int score, int exerciseType)
{
    HighTable.InsertScore(playerName, score, exerciseType);
    emit changed();
}

void HighScores::SaveScores()
{
    if (!file().save(HighTable))
        warnings_.warnOnce("save scores", "the high-score file " + file().path().string()
                                              + " could not be written; the old table is kept");
}

void HighScores::recordScore(QString& playerName, int score, int exerciseType)
{
    // Another copy of the game that records at the same moment waits, and
    // then inserts into the table as this one left it. The table is loaded
    // right before the insert, because the file may have changed since it was
    // last read (the other exercise screen, another running game), and loaded
    // again after the save, so every list shows the table as it now stands in
    // the file.
    const FileLock tableLock = file().lock();
    LoadScores();
    std::string name = playerName.toStdString();
    InsertScore(name, score, exerciseType);
    playerName = QString::fromStdString(name);
    SaveScores();
    LoadScores();
}

}  // namespace kwibo
