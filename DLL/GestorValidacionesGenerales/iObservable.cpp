/*
 * Gives the observed side default bodies that ignore their arguments, so nothing is registered and
 * nobody is notified until a derived class overrides them.
 */
#include "iObservable.h"

namespace ZJ05_ZERARUVI40 {

iObservable::~iObservable() = default;

void iObservable::addObserver(iObserver&, const QString&) {}
void iObservable::deleteObserver(iObserver&, const QString&) {}
void iObservable::deleteObservers() {}
int16_t iObservable::countObserver() {
    return 0;
}
void iObservable::setChanged() {}
void iObservable::clearChanged() {}
bool iObservable::hasChanged() {
    return false;
}
void iObservable::notifyObservers(const Plataforma::Variante&) {}

} // namespace ZJ05_ZERARUVI40
