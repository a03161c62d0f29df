#include "SystemSound.h"

#include <QApplication>

void SystemSound::beep() {
    QApplication::beep();
}
