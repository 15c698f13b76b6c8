#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// Save files that are not what a save writes, for the tests of the open command and the seeds of
// its fuzz target.
namespace zorrimo::test {

// Files the open command refuses: the game on screen stays as it was.
inline const std::vector<QByteArray> kBrokenSaveFiles = {
    "",                                                             // empty
    "2\r\n1\r\n2\r\n3\r\n4\r\n0\r\n",                               // too small
    "11\r\n0\r\n",                                                  // too large
    "drie\r\n0\r\n",                                                // not a number
    "3.5\r\n0\r\n",                                                 // not a whole number
    "-3\r\n0\r\n",                                                  // negative
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nexpert\r\n", // difficulty not a number
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n\r\n",       // empty difficulty
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\ninf\r\n",    // difficulty not finite
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n-inf\r\n",
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nnan\r\n",
    "3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n1e999\r\n",
};

// Files that open as they stand: a short one leaves the cells it lacks empty, and the last line,
// wherever it is, is the difficulty.
struct OddSaveFile {
    QByteArray bytes;
    std::vector<std::string> captions; // of a 3 x 3 board
    QString difficulty;
};
inline const std::vector<OddSaveFile> kOddSaveFiles = {
    {"3\r\n1\r\n2\r\n3\r\n1\r\n", {"1", "2", "3", "1", "", "", "", "", ""}, "1"},
    {"3\r\n5\r\n", {"5", "", "", "", "", "", "", "", ""}, "5"},
    {"3\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n0\r\n77\r\n2\r\n",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     "2"},
};

// Files whose cells or difficulty were read in double quotes and hold what a plain line cannot:
// a game opened from one is saved so that it opens the same again.
inline const std::vector<QByteArray> kQuotedSaveFiles = {
    "9\n\"\r8", // found by fuzzing: a quoted item that runs over a line end to the end of the file
    "3\r\n\"1,2\"\r\n\" 3\"\r\n\"\"\r\n4\r\n5\r\n6\r\n7\r\n\"8\r\n9\"\r\n\"\t0\"\r\n",
};

// The bytes of a list file: every item followed by CR LF.
inline QByteArray listFile(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items)
        bytes += item.toLatin1() + "\r\n";
    return bytes;
}

// What a save writes for an N x N board with its numbers in `order` (cell i holds order[i - 1]):
// N, the captions, the difficulty. The number 100 is the caption "H".
inline QStringList savedGame(int n, const std::vector<int>& order, const QString& difficulty)
{
    QStringList items{QString::number(n)};
    for (const int number : order)
        items << (number == 100 ? QString("H") : QString::number(number));
    return items << difficulty;
}

} // namespace zorrimo::test
