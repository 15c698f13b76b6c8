#pragma once

#include <QString>
#include <string>
#include <vector>

#include "board.h"
#include "board_printer.h"

namespace zorrimo::test {

using Strings = std::vector<std::string>;

// A board as a level change lays it out, then the given captions over its first cells, marked.
inline Board boardOf(int n, const Strings& captions = {}, const std::string& difficulty = "0")
{
    Board board = newBoard(n, Difficulty::Beginner);
    for (std::size_t i = 0; i < captions.size(); ++i)
        board.captions[i + 1] = captions[i];
    for (int i = 1; i <= n * n; ++i)
        MarkeerVakje(board, i);
    board.difficulty = difficulty;
    return board;
}

// What the player is told.
inline const QString kSaved =
    "Dit spel werd met de huidige stand opgeslagen !\r\nJe kan het later via het menu terug openen en verdergaan.";
inline const QString kOpened = "Het opgeslagen spel uit een vorige beurt is geopend !\r\nVeel succes.";
inline const QString kNothingSaved = "Er werd nog geen spel opgeslagen !\r\nEr kan er dus ook geen geopend worden.";
inline const QString kNotOpened = "Het opgeslagen spel kon niet worden geopend !\r\nHet bestand is onleesbaar of "
                                  "beschadigd; je huidige spel blijft gewoon staan.";
// The folder the save belongs in is named, so the player knows where to look.
inline QString notSaved(const QString& data)
{
    return "Dit spel kon niet worden opgeslagen !\r\nControleer of de map " + data +
           " bestaat en of je er mag schrijven.";
}

} // namespace zorrimo::test
