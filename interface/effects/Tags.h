#pragma once

#include "platform/core/Component.h"

namespace encerrado {

// A plain marker that scenes may carry; it has no fields and does nothing.
class Tags : public platform::Component {};

}  // namespace encerrado
