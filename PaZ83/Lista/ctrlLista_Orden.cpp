// The list control's sort order: kept per list in the program's INI file, applied to the
// list's query, edited in the sort dialog.
#include "ctrlLista.h"

#include "BFG_FINI.h"
#include "ctrlGridFlex.h"
#include "Texto.h"
#include "basLista.h"
#include "frmListaOrdenar.h"

#include "Dialogos.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace PAZ83 {

using Plataforma::Coleccion;
using Plataforma::Variante;
using ZJ05_GESBAS::ErrorBD;

namespace {

constexpr int32_t lngMAX_VALOR_INI = 254;

// A field name that can stand in an ORDER BY as it is.
bool booNombreCampo(const QString& s) {
    static const QRegularExpression re(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    return re.match(s).hasMatch();
}

} // namespace

bool ctrlLista::booAvisarSinFicheroINI() const {
    if (!m_strFicheroINI.trimmed().isEmpty()) return false;
    Plataforma::MsgBox(u"Debe indicar primero el Fichero INI del programa."_s,
                       Plataforma::BotonesDialogo::Aceptar, Plataforma::IconoDialogo::Exclamacion,
                       u"CtrlLista"_s);
    return true;
}

QString ctrlLista::INI_strLeerString(const QString& p_fichero, const QString& p_seccion,
                                     const QString& p_entrada, const QString& p_defecto) const {
    return BFG_FINI::strLeerFicheroINI(p_fichero, p_seccion, p_entrada, p_defecto).left(lngMAX_VALOR_INI);
}

int16_t ctrlLista::INI_intEscribirString(const QString& p_fichero, const QString& p_seccion,
                                         const QString& p_entrada, const QString& p_valor) const {
    return BFG_FINI::EscribirFicheroINI(p_fichero, p_seccion, p_entrada, p_valor) ? 1 : 0;
}

std::shared_ptr<Coleccion> ctrlLista::Orden() {
    if (booAvisarSinFicheroINI()) return nullptr;
    const QString strNumero =
        INI_strLeerString(m_strFicheroINI, strSeccionOrden(), u"NUMEROCAMPOS"_s, u"0"_s);
    if (strNumero == u"0"_s) return m_colOrden;
    // A count that is not a number gives an order without items.
    const double dbl = Plataforma::Texto::Val(strNumero);
    const int16_t intCuantos = dbl >= 32767 ? int16_t{32767}
                               : dbl <= 0   ? int16_t{0}
                                            : static_cast<int16_t>(dbl);
    return ObtenerColeccionINI(intCuantos);
}

std::shared_ptr<Coleccion> ctrlLista::ObtenerColeccionINI(int16_t intCuantos) {
    auto orden = Coleccion::Nueva();
    const clsControlLista columna;
    const QString strSeccion = strSeccionOrden();
    for (int16_t n = 1; n <= intCuantos && n > 0; ++n) {
        const QString strN = QString::number(n);
        const QString strCampo = INI_strLeerString(m_strFicheroINI, strSeccion, u"CAMPO_"_s + strN, u"0"_s);
        if (strCampo.trimmed().isEmpty()) continue;
        QString strTipo = INI_strLeerString(m_strFicheroINI, strSeccion, u"ORDEN_"_s + strN, u"0"_s);
        if (strTipo.trimmed().isEmpty()) strTipo = u"ASC"_s;
        columna.booEstablecerOrden(strCampo, orden, strTipo);
        if (n == 32767) break;
    }
    return orden;
}

void ctrlLista::setOrden(std::shared_ptr<Coleccion> p_colOrden) {
    m_colOrden = std::move(p_colOrden);
    if (booAvisarSinFicheroINI()) return;
    if (!m_booGuardarOrden) return;
    const QString strSeccion = strSeccionOrden();
    // The writer says why a key cannot be written; the rest would fail the same way.
    if (m_colOrden && m_colOrden->Count() > 0) {
        if (!INI_intEscribirString(m_strFicheroINI, strSeccion, u"NUMEROCAMPOS"_s,
                                   QString::number(m_colOrden->Count())))
            return;
        int32_t n = 0;
        for (const Variante& v : *m_colOrden) {
            ++n;
            auto item = v.colValor();
            const QString strCampo = item ? item->Item(1).strCStr() : QString();
            const QString strTipo = item ? item->Item(2).strCStr() : QString();
            if (!INI_intEscribirString(m_strFicheroINI, strSeccion, u"CAMPO_"_s + QString::number(n),
                                       strCampo) ||
                !INI_intEscribirString(m_strFicheroINI, strSeccion, u"ORDEN_"_s + QString::number(n),
                                       strTipo))
                return;
        }
    } else {
        INI_intEscribirString(m_strFicheroINI, strSeccion, u"NUMEROCAMPOS"_s, u"0"_s);
    }
}

bool ctrlLista::booEstablecerOrden(const QString& p_strCampo, std::shared_ptr<Coleccion>& p_colOrden,
                                   const QString& p_strTipoOrden) {
    if (booAvisarSinFicheroINI()) return false;
    if (!INI_strLeerString(m_strFicheroINI, u"CONFIGURACIONLISTAS"_s, m_strNombreLista, QString())
             .trimmed()
             .isEmpty())
        return false;
    if (!p_colOrden) p_colOrden = Coleccion::Nueva();
    const clsControlLista columna;
    if (!columna.booEstablecerOrden(p_strCampo, p_colOrden, p_strTipoOrden)) return false;
    setOrden(p_colOrden);
    return true;
}

void ctrlLista::Ordenar(const std::shared_ptr<Coleccion>& colOrden) {
    if (!colOrden) return;
    basLista::RelojArena reloj;
    // Only the list's own columns reach the query, each under its own name, and only the two
    // directions there are: nothing read from the INI file is ever part of the SQL.
    QStringList partes;
    for (const Variante& v : *colOrden) {
        auto item = v.colValor();
        if (!item) continue;
        const QString strCampo = item->Item(1).strCStr().trimmed();
        const QString strTipo = item->Item(2).strCStr().trimmed().toUpper();
        const Variante* pCol =
            m_colDefinicion && !strCampo.isEmpty() ? m_colDefinicion->pItem(strCampo) : nullptr;
        auto col = pCol ? pCol->objComo<clsControlLista>() : nullptr;
        if (!col || col->strOrigenDato.compare(strCampo, Qt::CaseInsensitive) != 0 ||
            !booNombreCampo(col->strOrigenDato))
            continue;
        partes << (strTipo == u"ASC"_s || strTipo == u"DESC"_s ? col->strOrigenDato + u' ' + strTipo
                                                               : col->strOrigenDato);
    }
    const QString strOrden = partes.join(u',');
    const QString strAnterior = m_strOrdenConsulta;
    const bool booHabia = m_consulta.booAbierta();
    ErrorBD error;
    bool booAbierta = booAbrirConsulta(strOrden, error);
    if (booAbierta) {
        // An order the statement cannot take shows on the first read.
        std::vector<RegistroLista> primero;
        booAbierta = m_consulta.booLeer(1, 1, primero, error);
    }
    if (!booAbierta) {
        basLista::MostrarError(error.strDescripcion, u"ctrlLista.Ordenar"_s);
        // The list keeps the records it had, in their order.
        ErrorBD errorAnterior;
        if (!booHabia || !booAbrirConsulta(strAnterior, errorAnterior)) m_consulta.Cerrar();
    }
    m_colPagina = colCopiarRegistros(lngFilasVisibles());
    if (!m_colPagina) m_colPagina = Coleccion::Nueva();
    m_lngRegistroActual = m_consulta.booAbierta() && m_consulta.lngNumRegistros() > 0 ? 1 : 0;
}

void ctrlLista::cmdOrden_Click() {
    QPointer<ctrlLista> yo(this);
    QPointer<frmListaOrdenar> dlg(new frmListaOrdenar(this));
    m_colCamposOrdenables = Coleccion::Nueva();
    m_booGuardarOrden = true;
    dlg->intIdioma = m_intDesplazamientoIdioma;
    dlg->colDefinicion = m_colDefinicion;
    dlg->CamposOrdenables = m_colCamposOrdenables;
    if (auto orden = Orden(); orden && orden->Count() > 0) {
        dlg->Orden = orden;
        dlg->booOrdenEstablecido = true;
    }
    const int32_t lngFila = m_grdLista->RowSel();
    booObtenerCamposVisibles(*m_grdLista, *m_colCamposOrdenables);
    dlg->exec();
    QCoreApplication::processEvents();
    // The control (and the dialog with it) may have gone while the dialog was open.
    if (!yo || !dlg) return;
    const bool booAceptar = dlg->booAceptar;
    const auto orden = dlg->Orden;
    delete dlg.data();
    if (lngFila > 0) SeleccionarFilaGrid(*m_grdLista, lngFila);
    if (!booAceptar) return;
    // The element to come back to, as it was before the list is read again.
    const auto elemento = m_colElementoSeleccionado;
    setOrden(orden);
    m_lngRegistroActual = m_consulta.booAbierta() && m_consulta.lngNumRegistros() > 0 ? 1 : 0;
    FijarValorScrollSinEvento(0);
    CargarElementos(false, Orden());
    Posicionar(elemento);
}

} // namespace PAZ83
