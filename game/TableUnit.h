// The chequered tablecloth under everything, repainted whole at every step.
#pragma once

#include "game/GameUnit.h"

class TTableUnit : public TGameUnit {
public:
    TTableUnit();
    void Update() override;
};
