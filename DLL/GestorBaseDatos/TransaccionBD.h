#pragma once
// A transaction for as long as the object lives: begun when it is created, undone when it
// goes out of scope without booConfirmar. Nested objects on the same database are savepoints
// inside the outermost transaction.
#include "BaseDatos.h"

#include <memory>

namespace ZJ05_GESBAS {

class TransaccionBD {
public:
    // booActiva() tells whether it began; error says why not.
    TransaccionBD(BaseDatos& dtb, ErrorBD& error);
    ~TransaccionBD();
    TransaccionBD(const TransaccionBD&) = delete;
    TransaccionBD& operator=(const TransaccionBD&) = delete;

    bool booActiva() const { return m_booActiva; }
    // Makes the changes permanent. On failure the transaction is undone.
    bool booConfirmar(ErrorBD& error);
    void Deshacer();

private:
    // Still the transaction this object began (the database was not closed meanwhile).
    std::shared_ptr<BaseDatos> Propia() const;

    std::weak_ptr<BaseDatos> m_dtb;
    uint64_t m_lngGeneracion = 0;
    int32_t m_lngNivel = 0;
    bool m_booActiva = false;
};

} // namespace ZJ05_GESBAS
