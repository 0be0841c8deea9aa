#pragma once

#include <QString>

#include "core/ObjectList.h"

namespace kwm {

// A pair of texts: a key and its value.
struct TDoubleString {
    QString Key;
    QString Value;
};

class TDoubleStringListObjectList : public TObjectList<TDoubleString> {};

}  // namespace kwm
