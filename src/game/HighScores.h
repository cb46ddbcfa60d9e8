#pragma once

#include <QObject>
#include <QString>

#include <optional>
#include <string>

#include "base/RuntimeFolders.h"
#include "base/Warnings.h"
#include "files/HighScoreFile.h"
#include "rules/HighScoreTable.h"

namespace kwibo {

// The game's one high-score table and the file it lives in. It is read from
// the file right before each use, because another copy of the game may have
// changed the file since; every screen that shows it listens to changed().
// Where the file lies is worked out at the first use, from the run-time
// folders; its problems go to the run's warnings.
class HighScores : public QObject {
    Q_OBJECT
public:
    HighScores(const RuntimeFolders& folders, Warnings& warnings) : folders_(folders), warnings_(warnings) {}

    const HighScoreTable& table() const { return HighTable; }
    HighScoreFile& file();

    // Reads the file into the table.
    void LoadScores();
    // Enters a running score; an empty name is entered, and returned, as "vriendje".
    void InsertScore(std::string& playerName, int score, int exerciseType);
    // Writes the table back; a failure is reported once and the old file kept.
    void SaveScores();
    // Records a running score at the end of a turn: under the file's lock,
    // loads, inserts, saves and loads again. An empty name is entered, and
    // returned, as "vriendje".
    void recordScore(QString& playerName, int score, int exerciseType);

signals:
    void changed();

private:
    const RuntimeFolders& folders_;
    Warnings& warnings_;
    HighScoreTable HighTable;
    std::optional<HighScoreFile> ScoresFile;
};

}  // namespace kwibo
