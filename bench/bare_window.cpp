// SPDX-FileCopyrightText: 2026 Norvik
// SPDX-License-Identifier: GPL-3.0-or-later

// A window of 81 push buttons and nothing else, to measure what any Qt program pays to show.

#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* grid = new QGridLayout(&window);
    for (int cell = 0; cell < 81; ++cell)
        grid->addWidget(new QPushButton(&window), cell / 9, cell % 9);
    window.resize(792, 545);
    window.show();
    return QApplication::exec();
}
