#pragma once
// A small object manager held in memory: object kinds with typed properties are defined in code,
// instances start with the properties' defaults, and every read and write of a value checks the
// property's type first. Failures are shown in boxes (the system's convention) and leave the
// instance unchanged.
//
// An object definition is a keyed collection "OBJ_NOMBRE", "OBJ_DESCRIPCION", "OBJ_TABLA",
// "OBJ_PROPIEDADES"; each property definition "PR_NOMBRE", "PR_DESCRIPCION", "PR_TIPO",
// "PR_VDEF", "PR_OBLIGATORIO", "PR_CAMPO_BD", "PR_SEPARADOR_BD", "PR_VALORES_POSIBLES".
// An instance is the caller's collection of values keyed by property name.
#include "Coleccion.h"
#include "Moneda.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsMiniGesObj {
public:
    clsMiniGesObj();

    // The object definitions, keyed by object name, in the order of definition.
    std::shared_ptr<Plataforma::Coleccion> colObjetos() const { return m_colObjetos; }
    void colObjetos(std::shared_ptr<Plataforma::Coleccion> col);

    bool booAgregarObjeto(const QString& p_strNombre, const QString& p_strDescripcion,
                          const QString& p_strTabla);
    // p_strCampoBD and p_strSeparadorBD come back as stored: the property's name and "'" when empty.
    bool booAgregarPropiedad(const QString& p_strObjeto, const QString& p_strPropiedad,
                             const QString& p_strDescripcion, const QString& p_strTipo, bool p_booObligatorio,
                             const QString& p_strValorDefecto, QString& p_strCampoBD,
                             QString& p_strSeparadorBD);

    static QString strTipoString() { return QStringLiteral("STR"); }
    static QString strTipoCurrency() { return QStringLiteral("CUR"); }
    static QString strTipoLong() { return QStringLiteral("LNG"); }
    static QString strTipoBoolean() { return QStringLiteral("BOO"); }

    // Empties the instance, then fills it with every property's default.
    bool booCrearObjeto(const QString& p_strObjeto, Plataforma::Coleccion& p_colValores);

    // Typed writes: the property's value moves to the end of the instance.
    void booValor(Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad, bool p_boovalor);
    void strValor(Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad, const QString& p_strValor);
    void curValor(Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad, Plataforma::Moneda p_curValor);
    void lngValor(Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad, int32_t p_lngValor);

    // Typed reads: false, the empty text or 0 when the access fails.
    bool booValor(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                  const QString& p_strPropiedad);
    QString strValor(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                     const QString& p_strPropiedad);
    Plataforma::Moneda curValor(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                                const QString& p_strPropiedad);
    int32_t lngValor(const Plataforma::Coleccion& p_colValores, const QString& p_strObjeto,
                     const QString& p_strPropiedad);

    // Descriptors; names are looked up without regard to case but not trimmed.
    QString strObjetoTabla(const QString& p_strObjeto);
    // A new collection (no keys) of the property names, in the order of definition.
    std::shared_ptr<Plataforma::Coleccion> colPropiedades(const QString& p_strObjeto);
    QString strPropiedadDescripcion(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadCampoBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadSeparadorBD(const QString& p_strObjeto, const QString& p_strPropiedad);
    bool booPropiedadObligatorio(const QString& p_strObjeto, const QString& p_strPropiedad);
    QString strPropiedadTipo(const QString& p_strObjeto, const QString& p_strPropiedad);

private:
    bool booTipoCorrecto(const QString& strObjeto, const QString& strPropiedad, const QString& strTipo);
    void AsignarValor(Plataforma::Coleccion& colValores, const QString& strObjeto,
                      const QString& strPropiedad, const QString& strTipo, const Plataforma::Variante& valor,
                      const QString& strTitulo);
    // The instance's value, after the type check; false (and the boxes shown) when it fails.
    bool booLeerValor(const Plataforma::Coleccion& colValores, const QString& strObjeto,
                      const QString& strPropiedad, const QString& strTipo, const QString& strTitulo,
                      Plataforma::Variante& valor);
    // A descriptor of a property definition; false when the object or property is not defined.
    bool booDescriptor(const QString& strObjeto, const QString& strPropiedad, const QString& strClave,
                       const QString& strTitulo, Plataforma::Variante& valor);

    std::shared_ptr<Plataforma::Coleccion> m_colObjetos;
};
