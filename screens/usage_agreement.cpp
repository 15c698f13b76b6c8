#include "usage_agreement.h"

#include <QStringList>

namespace zorrimo {

QString usageAgreement()
{
    static const QString text =
        QStringList{
            "GEBRUIKSOVEREENKOMST VOOR DE GRATIS SOFTWARE VAN KAVLUN",
            "",
            "Lees deze overeenkomst aandachtig voordat je dit programma gebruikt. Door het programma te "
            "installeren, te kopiëren of te gebruiken, of door op de knop onder deze tekst te klikken, ga je "
            "akkoord met de voorwaarden hieronder. Ben je het er niet mee eens, gebruik het programma dan "
            "niet "
            "en verwijder het van je computer.",
            "",
            "1. Wie wij zijn",
            "KAVLUN maakt educatieve software voor kinderen, ouders en scholen. Een deel van onze "
            "programma's, "
            "waaronder de spellen uit de Plimosa-reeks, stellen wij gratis ter beschikking als freeware. In "
            "deze "
            "overeenkomst betekent \"het programma\" de software met alle bestanden die erbij horen: "
            "afbeeldingen, "
            "muziek en teksten.",
            "",
            "2. Wat je mag",
            "Je mag het programma gratis gebruiken, thuis, op school, in een bibliotheek of in een andere "
            "organisatie, op zoveel computers als je wilt. Je mag er ook kopieën van maken en die aan "
            "anderen "
            "geven, op voorwaarde dat je het programma volledig en ongewijzigd doorgeeft, samen met deze "
            "overeenkomst, en dat je er niets voor vraagt.",
            "",
            "3. Wat je niet mag",
            "Je mag het programma niet verkopen, verhuren of tegen betaling uitlenen, en je mag het niet "
            "opnemen "
            "in een pakket of verzameling die verkocht wordt zonder onze schriftelijke toestemming. Je mag "
            "het "
            "programma niet wijzigen, vertalen, ontleden of nabouwen, en je mag de naam KAVLUN, het logo en "
            "de "
            "vermeldingen van auteursrecht niet verwijderen of veranderen. Je mag het programma niet "
            "gebruiken "
            "voor iets wat in strijd is met de wet.",
            "",
            "4. Installeren en verwijderen",
            "Het programma verandert niets aan de instellingen van je computer. Staat het in een eigen map, "
            "dan verwijder je gewoon die map wanneer je het niet langer wilt gebruiken: het programma laat "
            "nergens anders iets achter, en het bestand waarin je je spel bewaart, staat in die map en "
            "verdwijnt mee. Is het voor de hele computer geïnstalleerd, dan verwijder je het met het "
            "programmabeheer van je computer; je bewaarde spel staat dan in je eigen map en blijft staan.",
            "",
            "5. Scholen en verenigingen",
            "Scholen, bibliotheken en verenigingen mogen het programma op hun netwerk zetten en het "
            "gebruiken in "
            "hun lessen en activiteiten. Ze mogen een vergoeding vragen voor hun eigen werk, zoals "
            "begeleiding en "
            "lesmateriaal, maar nooit voor het programma zelf.",
            "",
            "6. Auteursrecht",
            "Het programma blijft eigendom van KAVLUN. Alle rechten op de programmacode, de afbeeldingen, de "
            "muziek en de teksten blijven bij KAVLUN en bij de mensen die aan het programma hebben "
            "meegewerkt. "
            "Deze overeenkomst geeft je het recht om het programma te gebruiken, niet het programma zelf. De "
            "muziek en de afbeeldingen zijn speciaal voor KAVLUN gemaakt; je mag ze niet los van het "
            "programma "
            "gebruiken, verspreiden of in een ander werk opnemen.",
            "",
            "7. Geen garantie",
            "Wij hebben het programma met zorg gemaakt en getest, maar we geven het je zoals het is. We "
            "beloven "
            "niet dat het zonder fouten werkt, dat het op elke computer werkt of dat het voor elk doel "
            "geschikt "
            "is. Omdat het programma gratis is, zijn we niet verplicht om fouten te herstellen of nieuwe "
            "versies "
            "uit te brengen, al doen we dat graag wanneer het kan.",
            "",
            "8. Aansprakelijkheid",
            "KAVLUN is niet aansprakelijk voor schade die ontstaat door het gebruik van het programma, of "
            "doordat "
            "het niet gebruikt kan worden, zoals het verlies van gegevens, tijd of inkomsten, ook niet "
            "wanneer we "
            "van die mogelijkheid op de hoogte waren. Maak daarom altijd een reservekopie van je belangrijke "
            "bestanden.",
            "",
            "9. Privacy",
            "Het programma verzamelt geen persoonsgegevens en stuurt niets via het internet. Het bewaart "
            "alleen "
            "de stand van je spel in een klein bestand op je eigen computer, en alleen wanneer je daar zelf "
            "om "
            "vraagt. Er staat geen reclame in het programma, en het vraagt je nooit om iets te kopen.",
            "",
            "10. Kinderen",
            "Onze programma's zijn gemaakt voor kinderen. We raden ouders en leerkrachten aan om de uitleg "
            "samen "
            "met jonge kinderen te lezen en af en toe mee te spelen. Wie lang achter een scherm zit, neemt "
            "af en "
            "toe best een pauze.",
            "",
            "11. Nieuwe versies",
            "Van tijd tot tijd brengen we een nieuwe versie uit, met verbeteringen of nieuwe niveaus. Die "
            "vind je "
            "op onze website. Voor elke nieuwe versie geldt de overeenkomst die erbij hoort; lees die dus "
            "opnieuw "
            "voordat je de nieuwe versie gebruikt.",
            "",
            "12. Vragen en opmerkingen",
            "Heb je een vraag of een idee, of heb je een fout gevonden? Laat het ons weten via "
            "info@kavlun.example of kijk op www.kavlun.example. We lezen elk bericht, maar we kunnen niet "
            "beloven dat we iedereen persoonlijk antwoorden.",
            "",
            "13. Akkoord",
            "Met de knop onder deze tekst bevestig je dat je de overeenkomst gelezen hebt en dat je de "
            "voorwaarden aanvaardt. Ben je nog jong, lees de overeenkomst dan samen met een ouder of een "
            "leerkracht, en vraag uitleg bij wat je niet begrijpt.",
            "",
            "14. Slotbepalingen",
            "Deze overeenkomst geldt zolang je het programma gebruikt. Ze eindigt vanzelf wanneer je de "
            "voorwaarden niet naleeft; je moet het programma dan van je computer verwijderen. Als een deel "
            "van "
            "deze overeenkomst ongeldig blijkt, blijft de rest gewoon van kracht.",
            "",
            "Vind je het programma goed, vertel het dan verder. Een kort berichtje met je mening doet ons "
            "altijd "
            "plezier en helpt ons om onze programma's nog beter te maken.",
            "",
            "Veel plezier met onze programma's!",
            "",
            "KAVLUN - Uw partner in educatieve software",
        }
            .join("\r\n");
    return text;
}

} // namespace zorrimo
