// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A declaration is enough because betweenGames takes the record by reference, so this header needs
// no SeriesFile.h.
struct SeriesRecord;

// The game's own words, shared by the game and the windows that show them.
namespace Texts {
// Inline variables give one shared instance of each text across every file that includes this
// header.
inline const QString Caption = QStringLiteral("Brakon v2.01 \u2013 wydanie dla Linuksa");
// Texts come in pairs with a matching Caption, for the message function that takes a text and a
// caption.
inline const QString ReadOnlyMedium =
    QStringLiteral("Uruchamiasz program z płyty CD. Nie pozwala to na korzystanie z niektórych "
                   "funkcji porgramu.");
inline const QString ReadOnlyMediumCaption = QStringLiteral("Uwaga!");
inline const QString ConfirmClose = QStringLiteral("\nNa pewno chcesz wyjść?\n\n");
inline const QString ConfirmCloseCaption = QStringLiteral("Potwierdź decyzję");
inline const QString TimeOut = QStringLiteral("Koniec czasu!");
inline const QString TimeOutCaption = QStringLiteral("Przegrałeś!");
inline const QString Won = QStringLiteral("\nWygrałeś!\t\n");
inline const QString WonCaption = QStringLiteral("BRAWO");
// The load test expects one message for a saved series that cannot be used, and none when the file
// is missing.
inline const QString NotASeries =
    QStringLiteral("Wybrany plik nie jest zapisaną serią gier Brakon i nie został wczytany.");
inline const QString NotASeriesCaption = QStringLiteral("Wczytaj grę");
// This applies when the game is given no code page, which the fakes call a platform without a
// Windows-1250 converter.
inline const QString NoCodePage =
    QStringLiteral("Brak konwertera strony kodowej Windows-1250. Najlepsze wyniki nie mogą "
                   "zostać odczytane ani zapisane.");
inline const QString BestScoresCaption = QStringLiteral("Najlepsze wyniki");
// The game keeps running after this message; only the write of the scores file has failed.
inline const QString CannotSaveScores =
    QStringLiteral("Nie można zapisać najlepszych wyników. Gra toczy się dalej, ale po jej "
                   "zamknięciu nowych wyników nie będzie w tabeli.");
inline const QString CannotSaveSettings =
    QStringLiteral("Nie można zapisać ustawień. Gra toczy się dalej, ale po jej zamknięciu "
                   "zmienione ustawienia nie zostaną zachowane.");
inline const QString SettingsCaption = QStringLiteral("Ustawienia");
inline const QString CannotSaveSeries =
    QStringLiteral("Nie można zapisać gry w tym pliku. Możesz wybrać inny plik albo grać dalej "
                   "bez zapisu.");
inline const QString SaveSeriesCaption = QStringLiteral("Zapisz grę");
inline const QString HowToPlayCaption = QStringLiteral("Jak grać");
inline const QString HowToPlay = QStringLiteral(
    "Gra polega na odgadnięciu kodu składającego się z 4 różnych kolorów. Poprzez klikanie na "
    "szare, kwadratowe okna należy ustawić żądane kolory i kliknąć przycisk OK. Pod napisem "
    "WYNIK ukaże się informacja w jakim stopniu Twój kod zgodny jest z właściwym. Ilość "
    "zielonych znaków oznacza ilość dobrze odgadniętych elementów kodu. Ilość żółtych znaków "
    "oznacza ilość elementów Twojego kodu o prawidłowym kolorze, ale o nieprawidłowym "
    "położeniu. Gra opiera się na pomyśle gry Brakon. ");
inline const QString AboutCaption = QStringLiteral("O programie");
inline const QString About =
    QStringLiteral("\nBrakon v2.01 \u2013 gra w łamanie kodu.\n\n"
                   "Autor: zespół Brakon.\n"
                   "Uwagi prosimy zgłaszać w projekcie programu.\n\n"
                   "Podziękowania dla Rudora i Vezuve za pomoc przy tworzeniu programu.");

// It fills the game number, points and series total from the record into one sentence.
QString betweenGames(const SeriesRecord& record);
} // namespace Texts
