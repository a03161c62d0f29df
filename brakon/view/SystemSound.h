#pragma once

#include "Ports.h"

// The system's default beep.
class SystemSound : public Sound {
public:
    void beep() override;
};
