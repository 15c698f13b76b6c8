#include "saved_game.h"

#include <QDir>

#include "algemeen.h"
#include "folders.h"

namespace zorrimo {

namespace {

// Every message is two lines joined by CR LF. %1 is the folder the save file belongs in.
const char* const kSaved =
    "Dit spel werd met de huidige stand opgeslagen !\r\nJe kan het later via het menu terug openen en verdergaan.";
const char* const kNotSaved =
    "Dit spel kon niet worden opgeslagen !\r\nControleer of de map %1 bestaat en of je er mag schrijven.";
const char* const kOpened = "Het opgeslagen spel uit een vorige beurt is geopend !\r\nVeel succes.";
const char* const kNothingSaved = "Er werd nog geen spel opgeslagen !\r\nEr kan er dus ook geen geopend worden.";
const char* const kNotOpened = "Het opgeslagen spel kon niet worden geopend !\r\nHet bestand is onleesbaar of "
                               "beschadigd; je huidige spel blijft gewoon staan.";

std::string textOf(const QString& line) { return line.toLatin1().toStdString(); }

} // namespace

QString playerDataFolder()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString base = QDir::isAbsolutePath(dataHome) ? dataHome : QDir::homePath() + "/.local/share";
    return base + "/zorrimo";
}

SaveFolder saveFolder()
{
#ifdef ZORRIMO_SYSTEM_INSTALL
    return {playerDataFolder(), true};
#else
    return {programFolder(), false};
#endif
}

QString savePath(const QString& saveFolder) { return saveFolder + "/Data" + "/puzzel5.dat"; }

QStringList savedLines(const Board& board)
{
    const int n = boardSizeOf(board).value_or(0);
    QStringList lines;
    for (int i = 0; i <= n * n; ++i)
        lines << QString::fromLatin1(board.captions[i]);
    return lines << QString::fromLatin1(board.difficulty);
}

std::optional<Board> savedBoard(const QStringList& lines)
{
    const std::optional<int> n = lines.isEmpty() ? std::nullopt : boardSizeOf(textOf(lines.first()));
    if (!n || !difficultyOf(textOf(lines.last())))
        return std::nullopt;
    Board board;
    for (int i = 0; i <= *n * *n; ++i)
        board.captions[i] = textOf(lines.value(i));
    for (int i = 1; i <= *n * *n; ++i)
        MarkeerVakje(board, i);
    board.difficulty = textOf(lines.last());
    return board;
}

QString saveGame(const Board& board, const SaveFolder& folder)
{
    // A folder that cannot be made, or whose making cannot be synced, fails the save.
    const bool written = (!folder.madeOnFirstSave || makeOwnerOnlyFolder(folder.path + "/Data")) &&
                         SchrijfLijst(savePath(folder.path), savedLines(board));
    return written ? QString::fromLatin1(kSaved)
                   : QString::fromLatin1(kNotSaved).arg(QDir::toNativeSeparators(folder.path + "/Data"));
}

OpenedGame openGame(const SaveFolder& folder)
{
    const QString path = savePath(folder.path);
    if (!BestandBestaat(path))
        return {std::nullopt, QString::fromLatin1(kNothingSaved)};
    // The file is read and checked before anything on the board changes.
    QStringList lines;
    const std::optional<Board> board = LeesLijst(path, lines) ? savedBoard(lines) : std::nullopt;
    return {board, QString::fromLatin1(board ? kOpened : kNotOpened)};
}

} // namespace zorrimo
