/*
 * Reads and writes INI files through documents held in memory, touching the disk only on opening
 * and saving. The reader loads the file once and answers each query from that copy. The writer
 * must be opened first; it then sends each key either to the loaded document or to a small one
 * made for its new section, and saving joins them all into one block of bytes. A failed opening or
 * one refused key blocks saving until the next successful opening.
 */
#include "B_FORMATOS_INI.h"

#include "BFG_FINI.h"
#include "B_GENERALES.h"
#include "Carpetas.h"
#include "Dialogos.h"
#include "Texto.h"
#include "Variante.h"

#include <QFileInfo>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;

namespace {

// The private-profile reading buffer held 256 characters, the last one the terminating zero.
constexpr int32_t kLongitudMaximaValor = 255;

// Lookup form of a section name: " Campo1 " and "CAMPO1" both lead to the same entry.
QString strClaveSeccion(const QString& s) {
    return s.trimmed().toCaseFolded();
}

void MostrarFalloEscritura(const QString& strTexto) {
    Plataforma::MsgBox(strTexto, Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Ninguno,
                       QString());
}

} // namespace

QString strFicheroIniReal(const QString& p_strFichero) {
    const QString strNativa = Plataforma::strRutaNativa(p_strFichero);
    const QFileInfo fi(strNativa);
    // exists() follows links and is false for one whose target is gone, so the second test keeps a
    // dangling link's path as written.
    if (fi.exists() || fi.isSymLink()) return strNativa;
    return Plataforma::strResolverMayusculas(strNativa);
}

// ---------------------------------------------------------------- Reading

bool clsLecturaFormatoINI::booAbrir(const QString& p_strFichero, const QString& p_strTitulo) {
    m_strFichero = p_strFichero;
    m_lngSecciones = 0;
    if (m_doc.booCargar(strFicheroIniReal(p_strFichero))) {
        m_lngSecciones = int32_t(m_doc.lstSecciones().size());
        return true;
    }
    MostrarInformacion(p_strTitulo,
                       ErrorEjecucion::strFICHERO_NO_LEIDO + QStringLiteral(" '") + p_strFichero + u'\'');
    // An empty document replaces the failed load, so later reads give their defaults and the
    // section count stays 0.
    m_doc = Plataforma::DocumentoIni();
    return false;
}

QString clsLecturaFormatoINI::strLeer(const QString& p_strSeccion, const QString& p_strClave,
                                      const QString& p_strDefecto) const {
    // The cut comes before the trim, so blanks still at the front use up part of the 255
    // characters. A default handed back by the document goes through the same two steps.
    return T::Trim(T::Left(m_doc.strLeer(p_strSeccion, p_strClave, p_strDefecto), kLongitudMaximaValor));
}

// ---------------------------------------------------------------- Writing

bool clsEscrituraFormatoINI::booAbrir(const QString& p_strFichero, const QString& p_strTitulo) {
    m_strFichero = p_strFichero;
    m_strReal = strFicheroIniReal(p_strFichero);
    // Everything left from an earlier file is cleared, so one object can serve several files in
    // turn.
    m_hashNuevas.clear();
    m_vecNuevas.clear();
    m_hashExistentes.clear();
    m_booRechazo = false;
    m_strPrimeraSeccion.clear();
    m_strPrimeraClave.clear();
    if (!m_doc.booCargar(m_strReal)) {
        MostrarInformacion(p_strTitulo,
                           ErrorEjecucion::strFICHERO_NO_LEIDO + QStringLiteral(" '") + p_strFichero + u'\'');
        m_doc = Plataforma::DocumentoIni();
        // Makes booGuardar refuse even when the caller ignores this false.
        m_booRechazo = true;
        return false;
    }
    // Kept for booGuardar to tell whether anything really changed.
    m_bytOriginal = m_doc.bytContenido();
    for (const QString& s : m_doc.lstSecciones())
        m_hashExistentes.insert(strClaveSeccion(s), true);
    return true;
}

// Finds the document that owns a section, the loaded file taking precedence over the new ones. The
// pointer into the vector must be used at once, because adding another section may move the
// elements. Null is returned only when the section is unknown and creation was not asked for.
Plataforma::DocumentoIni* clsEscrituraFormatoINI::pDocumento(const QString& p_strSeccion, bool p_booCrear) {
    const QString strClave = strClaveSeccion(p_strSeccion);
    if (m_hashExistentes.contains(strClave)) return &m_doc;
    const auto it = m_hashNuevas.constFind(strClave);
    if (it != m_hashNuevas.cend()) return &m_vecNuevas[size_t(*it)];
    if (!p_booCrear) return nullptr;
    // The size is read before the element is added, so it is the index of the new document: 0 for
    // the first, 1 for the second.
    m_hashNuevas.insert(strClave, int32_t(m_vecNuevas.size()));
    m_vecNuevas.emplace_back();
    return &m_vecNuevas.back();
}

bool clsEscrituraFormatoINI::booEscribir(const QString& p_strSeccion, const QString& p_strClave,
                                         const std::optional<QString>& p_strValor) {
    // The first key written is remembered because a failed save concerns the whole file, yet its
    // message needs a section and key to name.
    if (m_strPrimeraSeccion.isEmpty()) {
        m_strPrimeraSeccion = p_strSeccion;
        m_strPrimeraClave = p_strClave;
    }
    bool booBien = false;
    if (p_strValor.has_value()) {
        // A refused name or value leaves the document as it was (a new section stays empty).
        booBien = pDocumento(p_strSeccion, true)->booEscribir(p_strSeccion, p_strClave, *p_strValor);
    } else {
        Plataforma::DocumentoIni* pDoc = pDocumento(p_strSeccion, false);
        // Removing a key from a section that exists nowhere counts as done, and does not create
        // the section.
        booBien = pDoc == nullptr || pDoc->booBorrarClave(p_strSeccion, p_strClave);
    }
    if (booBien) return true;
    // The mark is never cleared by later successful writes, so a partly accepted set of keys
    // cannot reach the disk.
    m_booRechazo = true;
    MostrarFalloEscritura(BFG_FINI::strMotivoFalloEscritura(m_strFichero, p_strSeccion, p_strClave,
                                                            p_strValor.value_or(QString())));
    return false;
}

bool clsEscrituraFormatoINI::booGuardar() {
    if (m_booRechazo) return false;
    QByteArray bytContenido = m_doc.bytContenido();
    for (const Plataforma::DocumentoIni& d : m_vecNuevas) {
        if (d.bytContenido().isEmpty()) continue;
        // Without this break, a file ending in "a=1" would run into the next header as "a=1[B]".
        if (!bytContenido.isEmpty() && !bytContenido.endsWith('\n')) bytContenido += "\r\n";
        bytContenido += d.bytContenido();
    }
    // Nothing changed: an existing file is not rewritten, a missing one not created empty.
    if (bytContenido == m_bytOriginal && (bytContenido.isEmpty() || QFileInfo::exists(m_strReal)))
        return true;
    // The joined bytes are loaded into a fresh document so that old and new sections go out in a
    // single save.
    Plataforma::DocumentoIni docFinal;
    docFinal.CargarBytes(bytContenido);
    if (docFinal.booGuardar(m_strReal)) return true;
    MostrarFalloEscritura(
        BFG_FINI::strMotivoFalloEscritura(m_strFichero, m_strPrimeraSeccion, m_strPrimeraClave, QString()));
    return false;
}

// ---------------------------------------------------------------- Values

bool booEnteroEstricto(const QString& p_strTexto, int32_t& p_lngNumero, QString& p_strError) {
    if (Plataforma::Variante(p_strTexto).booCLng(p_lngNumero)) return true;
    // Tells the two failures apart: "99999999999" is numeric but exceeds 32 bits, giving the
    // overflow text, while "abc" gives the type mismatch text.
    p_strError = T::booIsNumeric(p_strTexto) ? ErrorEjecucion::strDESBORDAMIENTO : ErrorEjecucion::strTIPOS;
    return false;
}

int32_t lngEnteroFlexible(const QString& p_strTexto) {
    int32_t lng = 0;
    // The result is used only on success, so a failed conversion gives 0 whatever it left in the
    // variable.
    return T::booValLong(p_strTexto, lng) ? lng : 0;
}

QString strFaltanSecciones(const QString& p_strSeccion, const QString& p_strClave, int32_t p_lngNumero,
                           const QString& p_strFichero) {
    // Key and section are filled in by one call, so a "%4" inside the key is not mistaken for a
    // placeholder. The key goes first, the reverse of the parameter order.
    return QStringLiteral(
               "El fichero %1 anuncia %2 elementos en %3 de [%4], pero no tiene secciones para todos.")
        .arg(QStringLiteral("'") + p_strFichero + u'\'')
        .arg(p_lngNumero)
        .arg(p_strClave, p_strSeccion);
}

QString strSN(bool p_booValor) {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

} // namespace ZJ05_VOZIDO
