/*
 * Reads a definition file into pages with their fields, then sends print requests to those pages,
 * which print on the one printer held here. m_paginas owns the pages in file order and m_porCodigo
 * finds them by code. The calls go in order: load, initialise the printer, print,
 * FinalizarDocumento. A failure is kept in m_impresora, not here, and it makes the later page
 * calls of the same job give false until FinalizarDocumento ends that job and clears it.
 */
#include "ClsProcesadorImpresion.h"

#include "BFG_IMP.h"
#include "B_GENERALES.h"
#include "B_Impresion.h"
#include "Carpetas.h"
#include "ClsCampo.h"
#include "Dialogos.h"
#include "CodePage.h"
#include "Moneda.h"
#include "Texto.h"

#include <QFile>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;
namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Variante;
namespace Error = ZJ05_VOZIDO::ErrorEjecucion;

namespace ZJM05_GESIMP {

namespace {

constexpr int16_t intCOLUMNAS = 25;
const QString strIMPRIMIR_DOCUMENTO = QStringLiteral("Imprimir Documento");

} // namespace

bool booLeerTamaño(const QString& p_strTexto, double& p_dblTamaño) {
    QString s = p_strTexto.trimmed();
    // One separator at most, so thousands marks are refused: "1.234,5" has two and gives false,
    // while "8,5" goes on as "8.5".
    if (s.count(u',') + s.count(u'.') > 1) return false;
    s.replace(u',', u'.');
    Plataforma::NumeroDecimal numero;
    return Plataforma::booLeerNumeroDecimal(s, {}, numero) && numero.booADouble(p_dblTamaño);
}

ClsProcesadorImpresion::ClsProcesadorImpresion() = default;

ClsProcesadorImpresion::~ClsProcesadorImpresion() = default;

void ClsProcesadorImpresion::Vaciar() {
    // The index holds bare pointers to pages that m_paginas owns, so both must be emptied together
    // or lookups would return freed pages.
    m_porCodigo.clear();
    m_paginas.clear();
}

void ClsProcesadorImpresion::strImpresora(const QString& p_strValor) {
    m_strImpresora = T::Trim(p_strValor);
}

void ClsProcesadorImpresion::TipoLetra(const QString& p_strValor) {
    m_strTipoLetra = T::Trim(p_strValor);
}

QString ClsProcesadorImpresion::strTipoLetra() const {
    // This fallback needs a blank to have been set: a processor whose font was never set answers
    // its initial "COURIER NEW".
    return m_strTipoLetra.isEmpty() ? u"COURIER"_s : m_strTipoLetra;
}

void ClsProcesadorImpresion::TamañoLetra(const QString& p_strValor) {
    if (p_strValor.isEmpty()) {
        m_dblTamañoLetra = 0;
        return;
    }
    double dbl = 0;
    if (booLeerTamaño(p_strValor, dbl)) m_dblTamañoLetra = dbl;
}

void ClsProcesadorImpresion::Copias(const QString& p_strValor) {
    if (p_strValor.isEmpty()) {
        m_lngCopias = 0;
        return;
    }
    // Converted into a local first, so a text that is no number leaves the copies as they were;
    // the empty text has already given 0.
    int32_t lng = 0;
    if (Variante(p_strValor).booCLng(lng)) m_lngCopias = lng;
}

void ClsProcesadorImpresion::strRutaArchivo(const QString& p_strValor) {
    m_strRutaArchivo = T::Trim(p_strValor);
}

const clsPagina* ClsProcesadorImpresion::pPagina(const QString& p_strCodigo) const {
    // Capitals are applied to the code asked for, not to the stored key. A page is found only if
    // booCargar inserted its code in capitals.
    return m_porCodigo.value(T::UCase(p_strCodigo), nullptr);
}

int32_t ClsProcesadorImpresion::lngNumCampos(const QString& p_strCodigo) const {
    const clsPagina* p = pPagina(p_strCodigo);
    // An unknown code gives 0, the same as a page without fields; pPagina tells the two apart.
    return p == nullptr ? 0 : static_cast<int32_t>(p->Campos().size());
}

QString ClsProcesadorImpresion::strPaginaGrid(int16_t p_intPagina) const {
    // Pages count from 1 for callers, so page 1 is m_paginas[0]. Outside the range this shows a
    // message, while strCodigoPagina returns an empty text silently.
    if (p_intPagina < 1 || p_intPagina > lngNumPaginas()) {
        ZJ05_VOZIDO::MostrarInformacion(u"Grid Página"_s, Error::strSUBINDICE);
        return QString();
    }
    return m_paginas[static_cast<size_t>(p_intPagina - 1)]->strPropiedadesGrid();
}

QString ClsProcesadorImpresion::strCamposGrid(const QString& p_strPagina, int32_t p_lngNumCampo) const {
    const clsPagina* p = pPagina(p_strPagina);
    if (p == nullptr) {
        ZJ05_VOZIDO::MostrarInformacion(u"Grid Campos"_s, Error::strARGUMENTO_NO_VALIDO);
        return QString();
    }
    return p->strPropiedadesCampos(p_lngNumCampo);
}

QString ClsProcesadorImpresion::strCodigoPagina(int16_t p_intPagina) const {
    if (p_intPagina < 1 || p_intPagina > lngNumPaginas()) return QString();
    return m_paginas[static_cast<size_t>(p_intPagina - 1)]->strCodigo;
}

bool ClsProcesadorImpresion::booCargar(const QString& p_strFichero) {
    const QString strTitulo = u"Carga del procesador de impresión"_s;
    // The old pages go before the file is opened, so a failed load does not bring them back. Pages
    // read before a bad line stay loaded, which is why the result must be checked.
    Vaciar();
    QFile fichero(Plataforma::strRutaNativa(p_strFichero));
    if (!fichero.open(QIODevice::ReadOnly)) {
        ZJ05_VOZIDO::MostrarInformacion(strTitulo,
                                        Error::strFICHERO_NO_ENCONTRADO + u" '"_s + p_strFichero + u'\'');
        return false;
    }
    const QByteArray bytTexto = fichero.readAll();
    // readAll returns whatever it got even when reading broke off; without this check a partly
    // read file would load as a shorter definition.
    if (fichero.error() != QFileDevice::NoError) {
        ZJ05_VOZIDO::MostrarInformacion(strTitulo,
                                        Error::strFICHERO_NO_LEIDO + u" '"_s + p_strFichero + u'\'');
        return false;
    }
    // The pair comes first in the pattern: otherwise CR and LF would split separately, adding an
    // empty line after each and doubling the line numbers shown in messages.
    static const QRegularExpression reFinLinea(u"\\r\\n|\\r|\\n"_s);
    const QStringList lstLineas = Plataforma::strDesdeAnsi(bytTexto).split(reFinLinea);
    Coleccion colColumnas;
    int32_t lngLinea = 0;
    // Captures by reference, so the text carries the line number at the moment of the call.
    auto donde = [&] {
        return u" (línea "_s + QString::number(lngLinea) + u" de '"_s + p_strFichero + u"')"_s;
    };
    for (const QString& strLinea : lstLineas) {
        ++lngLinea;
        // Tested before the kind of line is known, so an unprintable character stops the load even
        // in a comment line.
        if (!ZJ05_VOZIDO::clsProcesadorFicheros::booLineaImprimible(strLinea)) {
            ZJ05_VOZIDO::MostrarInformacion(strTitulo, u"La línea "_s + QString::number(lngLinea) +
                                                           u" de '"_s + p_strFichero + u"' "_s +
                                                           ZJ05_VOZIDO::ClsCampo::strNoImprimible() + u'.');
            return false;
        }
        if (!m_separador.booDescomponerRegistro(strLinea, colColumnas, m_strSeparador, intCOLUMNAS))
            return false;
        const QString strTipo = T::UCase(T::Trim(colColumnas.Item(1).strCStr()));
        if (strTipo == u"P") {
            auto pagina = std::make_unique<clsPagina>();
            pagina->AsignarPropiedades(colColumnas);
            // The page keeps this address. It stays valid because the processor can be neither
            // copied nor moved and owns its pages.
            pagina->Procesador = this;
            if (pagina->strCodigo.isEmpty()) {
                ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strARGUMENTO_NO_VALIDO + donde());
                return false;
            }
            if (m_porCodigo.contains(pagina->strCodigo)) {
                ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strCLAVE_DUPLICADA + u" '"_s +
                                                               pagina->strCodigo + u'\'' + donde());
                return false;
            }
            // The pointer must be taken before the move empties the unique_ptr. It stays good when
            // the vector grows, since the owners move and the pages do not.
            m_porCodigo.insert(pagina->strCodigo, pagina.get());
            m_paginas.push_back(std::move(pagina));
        } else if (strTipo == u"C") {
            if (m_paginas.empty()) {
                ZJ05_VOZIDO::MostrarInformacion(strTitulo, Error::strSUBINDICE + donde());
                return false;
            }
            // A field belongs to the last page read, so file order matters: after the P line of
            // Z8301, a C line for Z8302 stops the load even if Z8302 was loaded earlier.
            clsPagina& pagina = *m_paginas.back();
            auto campo = std::make_unique<clsCampoImpresion>();
            campo->AsignarPropiedades(colColumnas);
            if (campo->strPagina != pagina.strCodigo) {
                ZJ05_VOZIDO::MostrarMensaje(u"El Campo tiene codigo del tipo no coincidente '"_s +
                                            campo->strDescripcion + u" a la Pagina'"_s);
                return false;
            }
            pagina.AgregarCampo(std::move(campo));
        }
    }
    return true;
}

bool ClsProcesadorImpresion::booSeleccionarImpresora() {
    const QStringList lstImpresoras = m_impresora.lstImpresoras();
    if (lstImpresoras.isEmpty()) return false;
    const QString strBuscada = T::UCase(T::Trim(m_strImpresora));
    // With no name asked for, the printer's current selection stays, including one made by an
    // earlier call.
    if (strBuscada.isEmpty()) return true;
    for (const QString& s : lstImpresoras)
        if (T::UCase(T::Trim(s)) == strBuscada) {
            // Selects the name as the list spells it, not as the caller typed it, since the
            // comparison ignored case and outer blanks.
            m_impresora.Seleccionar(s);
            return true;
        }
    // Not installed: still the printer asked for, so that its job fails and says so instead of
    // going, unseen, to another printer.
    m_impresora.Seleccionar(T::Trim(m_strImpresora));
    return true;
}

bool ClsProcesadorImpresion::booInicializarImpresora() {
    if (!booSeleccionarImpresora()) return false;
    B_Impresion::PrepararImpresora(m_impresora);
    // The printer accepts codes 1 and 2. Another value shows the message and keeps the previous
    // orientation, and initialising still succeeds.
    if (!m_impresora.booOrientacion(m_lngOrientacion))
        ZJ05_VOZIDO::MostrarInformacion(u"Inicializar Impresora"_s, Error::strARGUMENTO_NO_VALIDO);
    return true;
}

void ClsProcesadorImpresion::EstablecerOrientacion() {
    // The printer reads the orientation when it opens a job or starts the next sheet, so a change
    // in the middle of a page shows from the following one. Setting lngOrientacion alone does not
    // reach the printer.
    if (!m_impresora.booOrientacion(m_lngOrientacion))
        ZJ05_VOZIDO::MostrarInformacion(u"Establecer Orientación"_s, Error::strARGUMENTO_NO_VALIDO);
}

// Reports a missing page in two boxes but leaves the job alone; pPaginaPedida is the variant that
// also fails it.
clsPagina* ClsProcesadorImpresion::pBuscarPagina(const QString& p_strCodigo, const QString& p_strTitulo) {
    clsPagina* p = m_porCodigo.value(T::UCase(p_strCodigo), nullptr);
    if (p == nullptr) {
        ZJ05_VOZIDO::MostrarInformacion(p_strTitulo, Error::strARGUMENTO_NO_VALIDO);
        ZJ05_VOZIDO::MostrarInformacion(QString(), u"No se encuentra la página cuyo código es '"_s +
                                                       p_strCodigo + u'\'');
    }
    return p;
}

clsPagina* ClsProcesadorImpresion::pPaginaPedida(const QString& p_strCodigo) {
    // When the page is missing, giving up the job also drops the pages already printed in it. If
    // the job had failed before, its first reason is kept.
    clsPagina* p = pBuscarPagina(p_strCodigo, strIMPRIMIR_DOCUMENTO);
    // Told by the lookup's boxes; the job only keeps the reason.
    if (p == nullptr)
        m_impresora.AbandonarTrabajo(
            Plataforma::strEnIdioma(u"No se encuentra la página cuyo código es '%1'."_s,
                                    u"Ez da aurkitu '%1' kodea duen orria."_s)
                .arg(p_strCodigo),
            false);
    return p;
}

bool ClsProcesadorImpresion::booContar(clsPagina::Salida p_salida) {
    // A job that had failed already printed nothing of the page either.
    if (p_salida == clsPagina::Salida::Fallida || m_impresora.booTrabajoFallido()) return false;
    // A page left out by the vital rule passes as true without being counted.
    if (p_salida == clsPagina::Salida::Impresa) ++m_lngPaginasHechas;
    return true;
}

bool ClsProcesadorImpresion::MAC_ImprimirPagina(const Coleccion& p_Datos, const QString& p_strPagina,
                                                bool p_booImprimirSiempre) {
    clsPagina* p = pPaginaPedida(p_strPagina);
    // No page break is added here, unlike after listing and annex pages.
    return p != nullptr && booContar(p->ImprimirPag(p_Datos, p_booImprimirSiempre));
}

bool ClsProcesadorImpresion::ImprimirPagina(const Coleccion& p_Datos, const QString& p_strPagina,
                                            const QString& p_strTitulo, bool p_booImprimirSiempre) {
    // Needs a named object that lives until the return: the first output opens the job and takes
    // the application's title at that moment. Pages added to an open job do not rename it.
    const BFG_IMP::TituloTrabajo titulo(p_strTitulo);
    return MAC_ImprimirPagina(p_Datos, p_strPagina, p_booImprimirSiempre);
}

bool ClsProcesadorImpresion::MAC_ImprimirListado(const Coleccion& p_Datos, Coleccion& p_DatosLista,
                                                 const QString& p_strPagina, int32_t p_lngMax,
                                                 const QString& p_strTitulo, int32_t p_lngSalto) {
    const BFG_IMP::TituloTrabajo titulo(p_strTitulo);
    // No rows ask for no page.
    clsPagina* p = p_DatosLista.booVacia() ? pBuscarPagina(p_strPagina, strIMPRIMIR_DOCUMENTO)
                                           : pPaginaPedida(p_strPagina);
    // With no rows a missing page still shows its boxes, but the result is true and the job goes
    // on.
    if (p == nullptr) return p_DatosLista.booVacia();
    if (p_lngMax <= 0) {
        // Rows that no page can take are a listing not printed: its job fails with it.
        ZJ05_VOZIDO::MostrarInformacion(strIMPRIMIR_DOCUMENTO, u"División por cero"_s);
        m_impresora.AbandonarTrabajo(
            Plataforma::strEnIdioma(u"El listado de la página '%1' no tiene filas por página."_s,
                                    u"'%1' orriko zerrendak ez du orriko lerrorik."_s)
                .arg(p_strPagina),
            false);
        return false;
    }
    const int32_t lngFilas = p_DatosLista.Count();
    // Rounds up, and is fixed before the loop because printing takes rows out of the list: 45 rows
    // at 20 a page give 2 + 1 = 3 passes, 40 give 2.
    const int32_t lngPasadas = lngFilas / p_lngMax + (lngFilas % p_lngMax != 0 ? 1 : 0);
    for (int32_t i = 0; i < lngPasadas; ++i) {
        // Stops at the first failed pass; the rows not yet taken stay in the caller's list.
        if (!booContar(p->ImprimirListado(p_Datos, p_DatosLista, p_lngMax, p_lngSalto))) return false;
        B_Impresion::NuevaPagina(m_impresora);
    }
    return true;
}

bool ClsProcesadorImpresion::COL_ImprimirAnexo(Coleccion& p_Datos, const QString& p_strPagina) {
    // Here an empty collection is no excuse: a page that is not loaded fails the job.
    clsPagina* p = pPaginaPedida(p_strPagina);
    if (p == nullptr) return false;
    if (!booContar(p->ImprimirAnexo(p_Datos))) return false;
    B_Impresion::NuevaPagina(m_impresora);
    return true;
}

bool ClsProcesadorImpresion::ImprimirDePrueba(const QString& p_strPagina) {
    // Uses the plain lookup, so a wrong code leaves no failed job behind. The page comes before
    // the printer, which stays untouched when the code is unknown.
    clsPagina* p = pBuscarPagina(p_strPagina, u"Impresion de prueba"_s);
    if (p == nullptr || !booInicializarImpresora()) return false;
    p->ImprimirPaginaPrueba();
    // The test page's own outcome shows up here, as the result of the job. A job already open
    // would be ended along with it.
    return FinalizarDocumento();
}

bool ClsProcesadorImpresion::FinalizarDocumento() {
    // Reset whether or not the job ends well, so lngPaginasHechas must be read before this call.
    m_lngPaginasHechas = 0;
    return m_impresora.booFinDocumento();
}

} // namespace ZJM05_GESIMP
