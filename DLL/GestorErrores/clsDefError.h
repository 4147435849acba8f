#pragma once
// One error of the catalogue: its code, its texts in both languages, its severity and its
// place in the order of errors.
#include "Variante.h"

#include <QString>
#include <cstdint>

namespace ZJ05_GESERR {

class clsDefError : public Plataforma::ObjetoVariante {
public:
    int32_t lngCodigo() const { return m_lngCodigo; }
    void lngCodigo(int32_t v) { m_lngCodigo = v; }
    const QString& strDesCas() const { return m_strDesCas; }
    void strDesCas(const QString& v) { m_strDesCas = v; }
    const QString& strDesEus() const { return m_strDesEus; }
    void strDesEus(const QString& v) { m_strDesEus = v; }
    int32_t lngOrden() const { return m_lngOrden; }
    void lngOrden(int32_t v) { m_lngOrden = v; }
    // The type exactly as read ("GRAVE", "AVISO" or "MENSAJE", in any case).
    const QString& strTipo() const { return m_strTipo; }
    void strTipo(const QString& v) { m_strTipo = v; }

    // True when the type, trimmed and upper-cased (also for the caller), is one of the three.
    bool booValidarTipoError(Plataforma::Variante& p_strTipo) const;

private:
    int32_t m_lngCodigo = 0;
    QString m_strDesCas;
    QString m_strDesEus;
    int32_t m_lngOrden = 0;
    QString m_strTipo;
};

} // namespace ZJ05_GESERR
