#pragma once

namespace zorrimo::messages {

// Every message of the save and open commands: a title, then two lines joined by CR LF.
inline constexpr const char* kTitle = "FLADOOR : een berichtje";
inline constexpr const char* kSaved = "Dit spel werd met de huidige stand opgeslagen !\r\nJe kan het later "
                                      "via het menu terug openen en verdergaan.";
// %1 is the folder the save file belongs in: beside the program, or among the player's own data.
inline constexpr const char* kNotSaved =
    "Dit spel kon niet worden opgeslagen !\r\nControleer of de map %1 bestaat en of je er mag schrijven.";
inline constexpr const char* kOpened =
    "Het opgeslagen spel uit een vorige beurt is geopend !\r\nVeel succes.";
inline constexpr const char* kNothingSaved =
    "Er werd nog geen spel opgeslagen !\r\nEr kan er dus ook geen geopend worden.";
inline constexpr const char* kNotOpened = "Het opgeslagen spel kon niet worden geopend !\r\nHet bestand is "
                                          "onleesbaar of beschadigd; je huidige spel blijft gewoon staan.";

} // namespace zorrimo::messages
