#include "flow/CamaraFinal.h"

namespace encerrado {

void CamaraFinal::Finalize() { ++finalizaciones_; }

}  // namespace encerrado
