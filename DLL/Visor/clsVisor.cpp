/*
 * Brings together the messages, record formats and record types of the viewer and answers lookups
 * on them. The setters only store values; booInicializar checks them, opens the database, fills
 * the three helper objects and closes it again, and has to succeed before the lookups have data to
 * work on. Questions about a line's format and fields go to m_VozIdoheros, those about a record
 * type to m_objGesTipos, and strObtenerFormato needs both.
 */
#include "clsVisor.h"

#include "BFG_FIC.h"
#include "B_Ventanas.h"
#include "Carpetas.h"
#include "F_PANTALLA_VISOR.h"
#include "MotorBD.h"
#include "Texto.h"
#include "VentanaPrincipal.h"

namespace ZJ05_VISOR {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using ZJ05_GESPRE::B_Ventanas::MostrarInformacion;

clsVisor::clsVisor()
    : m_objGesMsg(std::make_unique<ZJ05_GESPRE::clsGesMSG>()),
      m_VozIdoheros(std::make_unique<ZJ05_VOZIDO::clsProcesadorFicheros>()),
      m_objGesTipos(std::make_unique<ClsGestorTipos>()) {}

clsVisor::~clsVisor() {
    // Without these resets the members would go in reverse order of declaration, m_motor first;
    // this way it goes last.
    m_objGesMsg.reset();
    m_objGesTipos.reset();
    m_VozIdoheros.reset();
}

bool clsVisor::booComprobarParametros() const {
    const QString strQVS = QStringLiteral("QVS");
    if (!BFG_FIC::booExisteFichero(m_strFicFormatoEntrada)) {
        MostrarInformacion(QStringLiteral("Falta (o no existe) el Fichero de Formatos de Entrada.'") +
                               m_strFicFormatoEntrada + u'\'',
                           strQVS);
        return false;
    }
    // One mask is enough; a mask made of blanks counts as missing.
    if (T::Trim(m_strMascaraFicDisquete).isEmpty() && T::Trim(m_strMascaraFicInternet).isEmpty()) {
        MostrarInformacion(QStringLiteral("Debe consignar al menos una de las máscaras."), strQVS);
        return false;
    }
    if (!BFG_FIC::booExisteFichero(m_strBDL)) {
        MostrarInformacion(
            QStringLiteral("Falta (o no existe) la base de datos de lectura.'") + m_strBDL + u'\'', strQVS);
        return false;
    }
    return true;
}

bool clsVisor::booInicializar() {
    if (!booComprobarParametros()) return false;
    if (!m_motor) m_motor = std::make_unique<ZJ05_GESBAS::MotorBD>();
    ZJ05_GESBAS::ErrorBD error;
    std::shared_ptr<ZJ05_GESBAS::BaseDatos> dtb =
        m_motor->AbrirBaseDatos(Plataforma::strRutaNativa(T::Trim(m_strBDL)), false, true, error);
    if (!dtb) {
        MostrarInformacion(error.strDescripcion + QStringLiteral(" '") + m_strBDL + u'\'');
        return false;
    }
    // Language, table and field are set before booCargar, which needs them; with the default name
    // the table is VISOR_MENSAJES.
    m_objGesMsg->strIdioma(m_strIdioma);
    m_objGesMsg->strTabla(m_strNombre + QStringLiteral("_MENSAJES"));
    m_objGesMsg->strCampoCodigo(QStringLiteral("TAG"));
    bool booRes = m_objGesMsg->booCargar(*dtb);
    // Each step runs only if the one before succeeded, yet success and failure both reach Cerrar
    // below. The formats come from their own file, not from dtb.
    if (booRes) booRes = m_VozIdoheros->booFormatos_Cargar(m_strFicFormatoEntrada);
    if (booRes) {
        m_objGesTipos->strIdioma(m_strIdioma);
        m_objGesTipos->strNombre(m_strNombre);
        booRes = m_objGesTipos->booCargar(*dtb);
    }
    dtb->Cerrar();
    return booRes;
}

void clsVisor::Mostrar() {
    auto frm = std::make_unique<F_PANTALLA_VISOR>();
    frm->objVisor(this);
    // In front of the program's main window, which a click must not raise over it.
    Plataforma::AsignarPropietaria(*frm);
    frm->show();
    // Holds the method here until the window closes. frm is destroyed on return, so without the
    // wait the window would vanish at once.
    frm->EsperarCierre();
}

bool clsVisor::booFTO_CamposValoresCOL(const QString& p_strRegistro, Coleccion& p_Col) const {
    return m_VozIdoheros->booFTO_CamposValoresCOL(p_strRegistro, p_Col, QString());
}

QString clsVisor::strObtenerCampoContenido(const QString& p_strTipo) const {
    return m_objGesTipos->strObtenerCampoContenido(p_strTipo);
}

QString clsVisor::strObtenerDescripcion(const QString& p_strTipo) const {
    return m_objGesTipos->strObtenerDescripcion(p_strTipo);
}

QString clsVisor::strObtenerTipoPadre(const QString& p_strTipo) const {
    return m_objGesTipos->strObtenerTipoPadre(p_strTipo);
}

// False has two meanings, a known type that is not exclusive and an unknown type; only the box
// tells them apart.
bool clsVisor::booExclusivoColectivas(const QString& p_strTipo) const {
    const ClsTipo* t = m_objGesTipos->pTipo(p_strTipo);
    if (t == nullptr) {
        MostrarInformacion(T::UCase(T::Trim(m_strIdioma)) == QLatin1String("E")
                               ? QStringLiteral("Ez dago '%1' erregistro motarik.").arg(p_strTipo)
                               : QStringLiteral("No existe el tipo de registro '%1'.").arg(p_strTipo),
                           QStringLiteral("Exclusivo Colectivas"));
        return false;
    }
    return t->booExclusivoColectivas;
}

QString clsVisor::strObtenerFormato(const QString& p_strReg) const {
    QString strCopia = p_strReg;
    Coleccion errores;
    QString strFormato;
    // strFormato comes back with the format found. If that format is not among the record types
    // the result is empty, and the fallback is not tried.
    if (m_VozIdoheros->booVerificarRegistro_Extendida(strCopia, errores, strFormato)) {
        for (const Plataforma::Variante& v : m_objGesTipos->colTipos()) {
            const std::shared_ptr<ClsTipo> t = v.objComo<ClsTipo>();
            if (t && t->strTipo == strFormato) return strFormato;
        }
        return {};
    }
    strFormato = m_strFormatoDesconocido;
    if (T::Trim(strFormato).isEmpty()) return strFormato;
    // A line of no known format is tried once more as a record of the fallback's type.
    if (strCopia.isEmpty()) return {};
    // With the fallback "1", a line "9ABC" is tried as "1ABC". Only the copy changes; the caller's
    // line stays as it was.
    strCopia[0] = strFormato.at(0);
    // Drops the errors of the first attempt, so that the second starts with an empty list.
    errores.Vaciar();
    if (m_VozIdoheros->booVerificarRegistro_Extendida(strCopia, errores, strFormato)) return strFormato;
    return {};
}

QString clsVisor::strObtenerValorCampo(const QString& p_strReg, const QString& p_strCampo) const {
    return m_VozIdoheros->strFTO_ExtraerCampo(p_strReg, p_strCampo, QString(), 0, QString());
}

} // namespace ZJ05_VISOR
