#pragma once
// The error catalogue: every error code with its texts, severity and order, and every object of
// the object master with its fields, read once from the definitions database (opened shared and
// read-only, and closed again at the end of booInicializar). Lookups are answered from memory.
//
// Create it with clsGestorErrores::Nuevo() (the lists it makes share it), set the three table
// names and strBDL, call booInicializar once, then look definitions up and create error lists.
// Every failure is shown in a box and reported by the result; nothing is thrown.
#include "Coleccion.h"
#include "clsDefCampo.h"
#include "clsDefError.h"
#include "clsDefObjeto.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace ZJ05_GESBAS {
class BaseDatos;
}

namespace ZJ05_GESERR {

class clsListaErrores;

class clsGestorErrores : public Plataforma::ObjetoVariante,
                         public std::enable_shared_from_this<clsGestorErrores> {
public:
    clsGestorErrores();
    ~clsGestorErrores() override;
    clsGestorErrores(const clsGestorErrores&) = delete;
    clsGestorErrores& operator=(const clsGestorErrores&) = delete;

    static std::shared_ptr<clsGestorErrores> Nuevo() { return std::make_shared<clsGestorErrores>(); }

    const QString& strTablaErrores() const { return m_strTablaErrores; }
    void strTablaErrores(const QString& v) { m_strTablaErrores = v; }
    const QString& strTablaMaestroObjetos() const { return m_strTablaMaestroObjetos; }
    void strTablaMaestroObjetos(const QString& v) { m_strTablaMaestroObjetos = v; }
    const QString& strTablaObjetos() const { return m_strTablaObjetos; }
    void strTablaObjetos(const QString& v) { m_strTablaObjetos = v; }
    // The database's path. booInicializar gives it back trimmed and upper-cased; the file is
    // opened under the path as it was set (or, when that does not exist, the same path resolved
    // without regard to case).
    const QString& strBDL() const { return m_strBDL; }
    void strBDL(const QString& v);

    // clsDefError items keyed by the code in plain decimal ("105", "-5"), in ascending order.
    Plataforma::Coleccion& colErrores() { return m_colErrores; }
    const Plataforma::Coleccion& colErrores() const { return m_colErrores; }
    void colErrores(const Plataforma::Coleccion& col) { m_colErrores = col; }
    // clsDefObjeto items keyed by object name, in ascending order.
    Plataforma::Coleccion& colObjetos() { return m_colObjetos; }
    const Plataforma::Coleccion& colObjetos() const { return m_colObjetos; }
    void colObjetos(const Plataforma::Coleccion& col) { m_colObjetos = col; }

    // Lookups: the definition, or nothing after a box that names what is missing. The names are
    // given back trimmed and upper-cased.
    std::shared_ptr<clsDefError> objDefError(int32_t p_lngCodigoError) const;
    std::shared_ptr<clsDefObjeto> objDefObjeto(QString& p_strNombreObjeto) const;
    std::shared_ptr<clsDefCampo> objDefCampo(QString& p_strNombreObjeto, QString& p_strNombreCampo) const;

    // Reads the three tables. False when the database cannot be opened or a load failed (what
    // was loaded before the failure stays). A second call loads the same rows again and so
    // fails on the first duplicate.
    bool booInicializar();

    // A new, empty error list bound to this catalogue; nothing when the catalogue is not held
    // by a std::shared_ptr.
    std::shared_ptr<clsListaErrores> objCrearListaErrores();

private:
    bool booAbrirBD();
    bool booCargarErrores();
    bool booCargarObjetos();
    // The fields of one object, or nothing when a step failed.
    std::unique_ptr<Plataforma::Coleccion> colCargarCampos(const QString& strObjeto);
    void CerrarBD();

    QString m_strTablaErrores;
    QString m_strTablaMaestroObjetos;
    QString m_strTablaObjetos;
    QString m_strBDL;
    QString m_strRutaDada; // strBDL as the caller set it, trimmed
    Plataforma::Coleccion m_colErrores;
    Plataforma::Coleccion m_colObjetos;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> m_dtb; // open only during booInicializar
};

} // namespace ZJ05_GESERR
