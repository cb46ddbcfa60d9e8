/*
 * Holds fixed texts as compile-time character arrays, with no logic of its own. Being inline, each
 * is one object shared by the whole program, however many sources include the header.
 */
#pragma once

// Who made the program and how to reach them, as shown on the about screen.
// The addresses lie under the reserved example domain, so that no real
// person is ever written to.

namespace kwibo::maker {

// A bare address without a scheme, unlike kWebsite, which is a complete URL; code that opens it as
// a mail link has to add "mailto:".
inline constexpr char kMail[] = "info@lumoki.example";
inline constexpr char kWebsite[] = "https://www.lumoki.example/";
inline constexpr char kSlogan[] = "spelend leren, samen groeien";

// The adjacent literals join into one string, so a sentence that runs on needs the space at the
// end of its piece, and "\n" alone makes a line break. The text depends on its surroundings: it
// speaks of ten scores, of a mail address above it and of a button below it, so a change to those
// must be made here too.
inline constexpr char kTermsOfUse[] =
    "Kwibo is een gratis geheugenspel voor kinderen van 4 tot 8 jaar, gemaakt door LUMOKI.\n"
    "\n"
    "1. Gratis gebruik\n"
    "Je mag Kwibo gratis gebruiken, thuis, op school, in de bibliotheek of waar je maar wilt. "
    "Je mag het programma ook gratis doorgeven aan anderen, op voorwaarde dat je het volledig en "
    "ongewijzigd doorgeeft, met deze overeenkomst erbij.\n"
    "\n"
    "2. Niet verkopen\n"
    "Kwibo mag niet verkocht worden, ook niet als deel van een pakket of een tijdschrift, en er "
    "mag geen geld gevraagd worden voor het kopiëren of doorgeven ervan.\n"
    "\n"
    "3. Privacy\n"
    "Kwibo verzamelt geen gegevens en stuurt niets via het internet. De naam die het kind intypt "
    "en de tien hoogste scores blijven op deze computer.\n"
    "\n"
    "4. Geen garantie\n"
    "Kwibo wordt gegeven zoals het is. LUMOKI heeft het programma met zorg gemaakt en getest, "
    "maar kan niet garanderen dat het zonder fouten werkt op elke computer. LUMOKI is niet "
    "aansprakelijk voor schade die door het gebruik van het programma zou ontstaan.\n"
    "\n"
    "5. Beelden, geluiden en muziek\n"
    "De tekeningen, geluiden en melodieën in Kwibo hebben een vrije licentie of zijn door ons zelf "
    "gemaakt. Ze horen bij het programma en mogen alleen samen met Kwibo doorgegeven worden.\n"
    "\n"
    "6. Voor ouders en leerkrachten\n"
    "Kwibo is een spel, geen test. Laat het kind op zijn eigen tempo spelen en houd de speeltijd "
    "kort: een kwartiertje per keer is genoeg. Speel gerust eens mee!\n"
    "\n"
    "7. Vragen en ideeën\n"
    "Heb je een vraag, een idee of een fout gevonden? Klik bovenaan op het e-mailadres en laat "
    "het ons weten. Wij lezen elke reactie.\n"
    "\n"
    "Door op de knop hieronder te klikken, geef je aan dat je deze overeenkomst gelezen hebt en "
    "ermee akkoord gaat.";

}  // namespace kwibo::maker
