/*
 * Supplies the empty update, so an observer may ignore notifications.
 */
#include "iObserver.h"

namespace ZJ05_ZERARUVI40 {

iObserver::~iObserver() = default;

void iObserver::obsUpdate(const Plataforma::Variante&) {}

} // namespace ZJ05_ZERARUVI40
