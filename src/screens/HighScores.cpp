/*
 * Links the score table in memory to its file on disk, whose object is made at first use. Loading
 * and inserting both emit changed(), so that views can redraw.
 */
#include "screens/HighScores.h"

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

// Changes the table in memory; writing it to disk takes a separate SaveScores().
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

}  // namespace kwibo
