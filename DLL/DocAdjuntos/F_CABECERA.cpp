/*
 * Shows the header of a reply, a rectification or an appeal and moves its values between the
 * screen and a clsDocumentoDA. Bound fields travel through the screen interface in PAN_MEM and
 * MEM_PAN, while concept, year and period live in three remembered strings that the lists update
 * through cbo_Click. A new concept reloads years and periods, and a new year reloads periods.
 * PasarClase must run before the window loads, as Form_Load does nothing without a document.
 * Accepting reads the screen, validates and stores, and closes the window if both succeed.
 */
#include "F_CABECERA.h"

#include "PRINCIPAL.h"
#include "Texto.h"
#include "clsDocumentoDA.h"
#include "clsInterfazPantalla.h"
#include "ctlTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {
QString strModeloDe(const QString& strTexto) {
    // strObtenerModelo is given a local copy, so whatever it does to its argument cannot reach the
    // caller's text.
    QString s = strTexto;
    return PRINCIPAL::strObtenerModelo(s);
}
} // namespace

F_CABECERA::F_CABECERA(clsEjecucion& p_Ejecucion, Tipo tipo, QWidget* parent)
    : VentanaDA(p_Ejecucion,
                tipo == Tipo::Requerimiento   ? QStringLiteral("F_CAB_REQ")
                : tipo == Tipo::Rectificacion ? QStringLiteral("F_CAB_REC")
                                              : QStringLiteral("F_IDENTIFICACION"),
                tipo == Tipo::Identificacion ? 7545 : 6945,
                tipo == Tipo::Identificacion  ? 5205
                : tipo == Tipo::Requerimiento ? 3000
                                              : 2985,
                true, parent),
      m_tipo(tipo) {
    QPushButton* cmd[2] = {};
    // The object name, property prefix and connection name chosen here drive the later reads and
    // writes. The shared code builds property names from them: RECU_ and ORGANO give RECU_ORGANO
    // for an appeal, where a reply uses CONT_ORGANO.
    if (tipo == Tipo::Identificacion) {
        m_strObjeto = QStringLiteral("RECURSO");
        m_strPrefijo = QStringLiteral("RECU_");
        m_strConexion = QStringLiteral("RECURSO_IDENTIFICACION");
        m_strTituloMemPan = QString::fromUtf8("(Identificación)MEM->PAN");
        setWindowTitle(QString::fromUtf8("Identificación del acto recurrido_"));
        QGroupBox* fra = Marco(this, QStringLiteral("fra"), 0, 120, 120, 7335, 4335);
        QLabel* l0 =
            Etiqueta(fra, QStringLiteral("lbl"), 0,
                     QString::fromUtf8("Quien suscribe, cuyos datos se han consignado, y de acuerdo con lo "
                                       "dispuesto en los artículos 156 y siguientes de la Norma Quendal "
                                       "General Tributaria, mediante el presente escrito INTERPONE Recurso "
                                       "de Reposición contra el siguiente acto administrativo:_"),
                     120, 240, 6975, 615);
        l0->setWordWrap(true);
        l0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Etiqueta(fra, QStringLiteral("lbl"), 1, QString::fromUtf8("Descripción:_"), 360, 960, 1095, 255);
        // A box's place in this table becomes its chk index, so moving a row changes the number by
        // which that box is known. The loop bound of 7 must follow the table's length.
        struct Casilla_ {
            const char* texto;
            int32_t x, y, w;
        } casillas[] = {{"Liquidación a ingresar o devolver_", 720, 1320, 3015},
                        {"Providencia de apremio_", 720, 1680, 3015},
                        {"Embargos_", 720, 2040, 3015},
                        {"Valoración_", 3840, 1320, 3015},
                        {"Compensación_", 3840, 1680, 3015},
                        {"Sanción_", 3840, 2040, 1335},
                        {"Otros_", 5880, 1320, 1335}};
        for (int i = 0; i < 7; ++i)
            Casilla(fra, QStringLiteral("chk"), i, QString::fromUtf8(casillas[i].texto), casillas[i].x,
                    casillas[i].y, casillas[i].w, 255);
        Etiqueta(fra, QStringLiteral("lbl"), 2, QStringLiteral("Organo ante el que se presenta el acto:_"),
                 360, 2520, 3615, 255);
        Caja(fra, QStringLiteral("txt"), 0, 360, 2760, 4335, 195);
        Etiqueta(fra, QStringLiteral("lbl"), 3, QString::fromUtf8("Nº de liquidación/expediente:_"), 4800,
                 2520, 2295, 255);
        Caja(fra, QStringLiteral("txt"), 1, 4800, 2760, 2175, 195);
        Etiqueta(fra, QStringLiteral("lbl"), 4, QStringLiteral("Concepto impositivo:_"), 360, 3000, 1695,
                 255);
        m_cbo[0] = Lista(fra, QStringLiteral("cbo"), 0, 360, 3240, 6615, 315);
        Etiqueta(fra, QStringLiteral("lbl"), 5, QStringLiteral("Ejercicio_"), 360, 3600, 1455, 255);
        m_cbo[1] = Lista(fra, QStringLiteral("cbo"), 1, 360, 3840, 1455, 315);
        Etiqueta(fra, QStringLiteral("lbl"), 7, QString::fromUtf8("Período_"), 1920, 3600, 1455, 255);
        m_cbo[2] = Lista(fra, QStringLiteral("cbo"), 2, 1920, 3840, 2775, 315);
        Etiqueta(fra, QStringLiteral("lbl"), 6, QStringLiteral("Importe:_"), 4800, 3720, 975, 255);
        Caja(fra, QStringLiteral("txt"), 4, 4800, 3960, 2175, 195);
        cmd[0] = Boton(this, QStringLiteral("cmd"), 0, QStringLiteral("Aceptar_"), 4875, 4560, 1215, 495);
        cmd[1] = Boton(this, QStringLiteral("cmd"), 1, QStringLiteral("Cancelar_"), 6120, 4560, 1215, 495);
    } else {
        const bool booReq = tipo == Tipo::Requerimiento;
        m_strObjeto = booReq ? QStringLiteral("CONTESTACION") : QStringLiteral("RECTIFICACION");
        m_strPrefijo = booReq ? QStringLiteral("CONT_") : QStringLiteral("RECT_");
        m_strConexion =
            booReq ? QStringLiteral("CABECERA_REQUERIMIENTO") : QStringLiteral("CABECERA_RECTIFICACION");
        m_strTituloMemPan = booReq ? QStringLiteral("(Cabecera requerimiento)MEM->PAN")
                                   : QString::fromUtf8("(Cabecera rectificación)MEM->PAN");
        setWindowTitle(booReq ? QStringLiteral("Datos Requerimiento_")
                              : QString::fromUtf8("Datos Rectificación_"));
        QGroupBox* fra = Marco(this, QStringLiteral("fra"), 0, 120, 0, 6735, 2295);
        Etiqueta(fra, QStringLiteral("lblCab"), 0, QStringLiteral("Organo_"), 240, 240, 1455, 255);
        Caja(fra, QStringLiteral("txt"), 0, 240, 480, booReq ? 4575 : 5055, 195);
        // The request number exists only in a reply. Its label takes lblCab index 2, which is why
        // the year and period labels below are 3 and 4 there but 2 and 3 in a rectification.
        if (booReq) {
            Etiqueta(fra, QStringLiteral("lblCab"), 2, QString::fromUtf8("NºRequerimiento_"), 4920, 240, 1575,
                     255);
            Caja(fra, QStringLiteral("txt"), 2, 4920, 480, 1695, 195);
        }
        Etiqueta(fra, QStringLiteral("lblCab"), 1, QStringLiteral("Concepto Impositivo_"), 240, 840, 1575,
                 255);
        m_cbo[0] = Lista(fra, QStringLiteral("cbo"), 0, 240, 1080, 6375, 315);
        Etiqueta(fra, QStringLiteral("lblCab"), booReq ? 3 : 2, QStringLiteral("Ejercicio_"), 240, 1560, 855,
                 255);
        m_cbo[1] = Lista(fra, QStringLiteral("cbo"), 1, 240, 1800, 1335, 315);
        const int32_t xPeriodo = booReq ? 1800 : 1680;
        Etiqueta(fra, QStringLiteral("lblCab"), booReq ? 4 : 3, QString::fromUtf8("Período_"), xPeriodo, 1560,
                 1455, 255);
        m_cbo[2] = Lista(fra, QStringLiteral("cbo"), 2, xPeriodo, 1800, 3735, 315);
        cmd[0] = Boton(this, QStringLiteral("cmd"), 0, QStringLiteral("Aceptar_"), 4290, 2400, 1215, 495);
        cmd[1] = Boton(this, QStringLiteral("cmd"), 1, QStringLiteral("Cancelar_"), 5520, 2400, 1215, 495);
    }
    // The lists are connected before they hold entries, so from here on a change made by code also
    // raises the signal. That is why the loading methods and Seleccionar block signals around
    // their changes.
    for (int i = 0; i < 3; ++i)
        connect(m_cbo[static_cast<size_t>(i)], &QComboBox::currentIndexChanged, this,
                [this, i] { cbo_Click(i); });
    // The text boxes share the object name txt and differ by index, so one search reaches those of
    // whichever layout was built.
    for (auto* caja : findChildren<PAZ83::ctlTextBox*>(QStringLiteral("txt")))
        connect(caja, &PAZ83::ctlTextBox::LostFocus, this, [this] { txt_LostFocus(); });
    connect(cmd[0], &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(cmd[1], &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

void F_CABECERA::PasarClase(clsDocumentoDA& objDocumento) {
    // Only the address is kept: the document must outlive this window.
    Protegido(QStringLiteral("Pasar Clase"), [&] { m_objDocumento = &objDocumento; });
}

QString F_CABECERA::strModeloListas() const {
    // With several models in one document, the model depends on the concept chosen, so it is
    // worked out from that text at each call; otherwise the opener's strModelo holds. An empty
    // result leaves the year and period lists empty.
    return m_objDocumento && m_objDocumento->booVariosModelos ? strModeloDe(m_strConcepto) : strModelo;
}

void F_CABECERA::Form_Load() {
    if (!m_objDocumento) return;
    m_strPantalla = objectName();
    const QString strOrgano = m_strPrefijo + QStringLiteral("ORGANO");
    Protegido(QStringLiteral("Form load"), [&] {
        InicializarPantalla(m_strPantalla, true);
        Coleccion valores;
        const bool booCargado = m_objDocumento->booBAS_MEM(m_run, valores);
        // The stored values come before the lists are filled: MEM_PAN sets the remembered concept,
        // year and period, which the loading methods below use to find the entry to select. A
        // rectification skips this when nothing was loaded, while the other two kinds run it
        // either way.
        if (booCargado || m_tipo != Tipo::Rectificacion) MEM_PAN(valores);
        // The given organ fills the box only if it is still empty, so a stored organ takes
        // precedence. The lock is decided afterwards because it looks at the resulting text.
        MostrarValor(strOrgano, m_objDocumento->strOrgano);
        // The organ is locked when it is given; a reply's or a rectification's whenever it holds a
        // text, so that an organ that nobody gave can still be typed.
        bool booBloquear = !T::Trim(m_objDocumento->strOrgano).isEmpty();
        if (m_tipo != Tipo::Identificacion) {
            QObject* control = nullptr;
            if (m_run.goGestorPantallas->booObtenerReferenciaControl(*this, m_strPantalla, m_strObjeto,
                                                                     strOrgano, control))
                if (auto* caja = dynamic_cast<PAZ83::ctlTextBox*>(control))
                    booBloquear = booBloquear || !caja->Text().isEmpty();
        }
        if (booBloquear) m_run.goGestorPantallas->DesHabilitar(m_strObjeto, strOrgano, *this, m_strPantalla);
        // Concept, year, period is the order of dependence. The years and periods are loaded
        // explicitly because a pick that equals the remembered value returns early from cbo_Click
        // and reloads nothing, which is the usual case when a stored document is reopened.
        CargarListaConceptos();
        CargarListaEjercicios();
        CargarListaPeriodos();
    });
}

void F_CABECERA::PAN_MEM(Coleccion& colValores) {
    Protegido(QStringLiteral("PAN->MEM"), [&] {
        // The values go into a record that booNuevo has prepared, filed under the object's name.
        // The interface fills in the bound controls first; the three list values, which the lists
        // keep in members, are written after it.
        auto rec = Coleccion::Nueva();
        m_objDocumento->booNuevo(m_run, *rec);
        colValores.booAgregar(Variante(rec), m_strObjeto);
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_strPantalla))
            interfaz->booPAN_MEM(*this, colValores, *m_run.goGestorObjetos, strIdioma);
        auto& o = *m_run.goGestorObjetos;
        int32_t lngEjercicio = 0;
        // A year that is empty or not a number is stored as 0.
        if (!T::booValLong(m_strEjercicio, lngEjercicio)) lngEjercicio = 0;
        o.AsignarValor(m_strObjeto, m_strPrefijo + QStringLiteral("CONC_IMP"), Variante(m_strConcepto), *rec);
        o.AsignarValor(m_strObjeto, m_strPrefijo + QStringLiteral("EJERCICIO"), Variante(lngEjercicio), *rec);
        o.AsignarValor(m_strObjeto, m_strPrefijo + QStringLiteral("PERIODO"), Variante(m_strPeriodo), *rec);
        // The period's description is derived again from its code and the window's language on
        // each pass, so the two are written together.
        o.AsignarValor(m_strObjeto, m_strPrefijo + QStringLiteral("PER_DES"),
                       Variante(PRINCIPAL::strDescripcionPeriodo(m_run, m_strPeriodo, strIdioma)), *rec);
    });
}

void F_CABECERA::MEM_PAN(Coleccion& colValores) {
    Protegido(m_strTituloMemPan, [&] {
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_strPantalla))
            interfaz->booMEM_PAN(*this, colValores, *m_run.goGestorObjetos, strIdioma);
        // Without a record for this object the remembered values and the lists stay as they were.
        const auto rec = colValores.Item(m_strObjeto).colValor();
        if (!rec) return;
        auto& o = *m_run.goGestorObjetos;
        QString strConcepto, strPeriodo;
        int32_t lngEjercicio = 0;
        o.RecuperarValor(m_strObjeto, m_strPrefijo + QStringLiteral("CONC_IMP"), strConcepto, *rec);
        o.RecuperarValor(m_strObjeto, m_strPrefijo + QStringLiteral("EJERCICIO"), lngEjercicio, *rec);
        o.RecuperarValor(m_strObjeto, m_strPrefijo + QStringLiteral("PERIODO"), strPeriodo, *rec);
        m_strConcepto = strConcepto;
        // A record without a year leaves the 0 set above, remembered as "0". If no entry of the
        // year list equals it, CargarListaEjercicios falls back on the current year or the last
        // one.
        m_strEjercicio = QString::number(lngEjercicio);
        m_strPeriodo = strPeriodo;
        MostrarValoresCombo();
    });
}

void F_CABECERA::MostrarValor(const QString& strPropiedad, const QString& strTexto) {
    Protegido(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        if (!m_run.goGestorPantallas->booObtenerReferenciaControl(*this, m_strPantalla, m_strObjeto,
                                                                  strPropiedad, control))
            return;
        auto* caja = dynamic_cast<PAZ83::ctlTextBox*>(control);
        // Text already in the box is never replaced, and a property whose control is not a
        // ctlTextBox is passed over.
        if (caja && caja->Text().isEmpty()) caja->setText(strTexto);
    });
}

bool F_CABECERA::booCoincideConcepto(const QString& strEntrada) const {
    // With several models two concept texts count as equal when they yield the same model, even if
    // their wording differs; with one model the texts must be identical.
    if (m_objDocumento->booVariosModelos) return strModeloDe(strEntrada) == strModeloDe(m_strConcepto);
    return strEntrada == m_strConcepto;
}

void F_CABECERA::Seleccionar(int intLista, int intEntrada) {
    QComboBox* cbo = m_cbo[static_cast<size_t>(intLista)];
    {
        // The handler is called by hand because the signal cannot be relied on: a freshly filled
        // list already stands at entry 0, so selecting 0 changes nothing and emits nothing.
        // Blocking the signal keeps the handler from running twice when the index does change.
        const QSignalBlocker bloqueo(cbo);
        cbo->setCurrentIndex(intEntrada);
    }
    cbo_Click(intLista);
}

void F_CABECERA::CargarListaConceptos() {
    Protegido(QStringLiteral("Cargar lista conceptos"), [&] {
        const auto& conceptos = m_objDocumento->colConceptos;
        // With no concepts to offer, the list and the remembered concept stay untouched.
        if (!conceptos || conceptos->Count() == 0) return;
        QComboBox* cbo = m_cbo[0];
        int intCandidato = 0;
        {
            // Adding the first entry to an empty list makes it current. Unblocked, that would run
            // cbo_Click and overwrite m_strConcepto with the first entry before the saved concept
            // had been compared with the rest.
            const QSignalBlocker bloqueo(cbo);
            cbo->clear();
            for (const Variante& v : *conceptos) {
                cbo->addItem(v.strCStr());
                // If several entries match, the last one wins; if none does, entry 0 is selected
                // and becomes the remembered concept.
                if (booCoincideConcepto(v.strCStr())) intCandidato = cbo->count() - 1;
            }
        }
        Seleccionar(0, intCandidato);
        cbo_Click(0);
    });
}

void F_CABECERA::CargarListaEjercicios() {
    Protegido(QStringLiteral("Cargar lista ejercicios"), [&] {
        QComboBox* cbo = m_cbo[1];
        {
            const QSignalBlocker bloqueo(cbo);
            // The list is emptied before the checks that may return, so the years of a previous
            // model do not remain on screen.
            cbo->clear();
        }
        const QString strModelo_ = strModeloListas();
        if (strModelo_.isEmpty()) return;
        const QString strActual = QString::number(QDate::currentDate().year());
        std::vector<QStringList> filas;
        if (!PRINCIPAL::booConsultar(
                m_run,
                QStringLiteral(
                    "SELECT DISTINCT EJERCICIO FROM MOD_EJ_PER WHERE MODELO = ? ORDER BY EJERCICIO"),
                {Variante(strModelo_)}, filas, QStringLiteral("Cargar lista ejercicios")))
            return;
        int intGuardado = -1, intActual = -1;
        {
            const QSignalBlocker bloqueo(cbo);
            for (const QStringList& f : filas) {
                cbo->addItem(f.value(0));
                if (f.value(0) == m_strEjercicio) intGuardado = cbo->count() - 1;
                if (f.value(0) == strActual) intActual = cbo->count() - 1;
            }
        }
        if (cbo->count() == 0) return;
        // A single year is taken outright; otherwise the saved year comes first, then the current
        // one, then the last of the ascending list. With 2019, 2020 and 2021 on offer, a saved "0"
        // and a current year of 2024, neither is found and index 2, that is 2021, is chosen.
        const int intElegido = cbo->count() == 1  ? 0
                               : intGuardado >= 0 ? intGuardado
                               : intActual >= 0   ? intActual
                                                  : cbo->count() - 1;
        Seleccionar(1, intElegido);
    });
}

void F_CABECERA::CargarListaPeriodos() {
    Protegido(QString::fromUtf8("Cargar lista períodos"), [&] {
        QComboBox* cbo = m_cbo[2];
        {
            const QSignalBlocker bloqueo(cbo);
            cbo->clear();
        }
        const QString strModelo_ = strModeloListas();
        int32_t lngEjercicio = 0;
        // The periods need both a model and a numeric year; without them the list stays empty,
        // having been cleared above.
        if (strModelo_.isEmpty() || m_strEjercicio.isEmpty() || !T::booValLong(m_strEjercicio, lngEjercicio))
            return;
        // A column name cannot be bound as a parameter, so it is joined into the query. Both it
        // and the condition come from literals in this method, never from data.
        const QString strColumna = booVasco() ? QStringLiteral("TXTEUS") : QStringLiteral("TXTCAS");
        const QString strTitulo = QString::fromUtf8("Cargar lista períodos");
        std::vector<QStringList> tipos;
        if (!PRINCIPAL::booConsultar(
                m_run,
                QStringLiteral("SELECT DISTINCT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = ? AND "
                               "EJERCICIO = ?"),
                {Variante(strModelo_), Variante(lngEjercicio)}, tipos, strTitulo))
            return;
        // The index runs over the combined list, not within one type: if A comes first with one
        // row and T follows with four, a match on the second T row gives 2. Without a match the
        // first entry stands.
        int intCandidato = 0;
        for (const QStringList& t : tipos) {
            // The year ("0"), the quarters (a number above 0), the months (letters); other types
            // have no periods to offer.
            QString strCondicion;
            const QString strTipo = t.value(0);
            if (strTipo == QLatin1String("A"))
                strCondicion = QStringLiteral("VALOR = '0'");
            else if (strTipo == QLatin1String("T"))
                strCondicion =
                    QStringLiteral("CAST(VALOR AS INTEGER) > 0 AND VALOR GLOB '[0-9]*' ORDER BY ORDEN");
            else if (strTipo == QLatin1String("M"))
                strCondicion = QStringLiteral("NOT (trim(VALOR) GLOB '[0-9]*') ORDER BY ORDEN");
            else
                continue;
            std::vector<QStringList> filas;
            if (!PRINCIPAL::booConsultar(m_run,
                                         QStringLiteral("SELECT ") + strColumna +
                                             QStringLiteral(",ORDEN FROM LISTA_PERIODOS WHERE ") +
                                             strCondicion,
                                         {}, filas, strTitulo))
                continue;
            // As with the concepts, an unblocked first entry would replace m_strPeriodo before the
            // saved period had been looked for.
            const QSignalBlocker bloqueo(cbo);
            for (const QStringList& f : filas) {
                cbo->addItem(f.value(0), QVariant(static_cast<int>(T::Val(f.value(1)))));
                if (f.value(1) == m_strPeriodo) intCandidato = cbo->count() - 1;
            }
        }
        if (cbo->count() == 0) return;
        // Going through Seleccionar also sets m_strPeriodo, so after a successful load the
        // remembered code belongs to an entry of this list.
        Seleccionar(2, cbo->count() == 1 ? 0 : intCandidato);
    });
}

void F_CABECERA::MostrarValoresCombo() {
    Protegido(QStringLiteral("Mostrar valores combo"), [&] {
        // Selects the first entry that satisfies the test. An empty list or one without a match
        // keeps its selection, and the remembered value is left for the next load.
        auto Elegir = [&](int intLista, auto&& coincide) {
            QComboBox* cbo = m_cbo[static_cast<size_t>(intLista)];
            for (int i = 0; i < cbo->count(); ++i)
                if (coincide(*cbo, i)) {
                    Seleccionar(intLista, i);
                    return;
                }
        };
        // The concept goes first because its pick may reload the other two lists, which are then
        // searched with their new entries.
        Elegir(0, [&](QComboBox& c, int i) { return booCoincideConcepto(c.itemText(i)); });
        Elegir(1, [&](QComboBox& c, int i) { return c.itemText(i) == m_strEjercicio; });
        Elegir(2, [&](QComboBox& c, int i) {
            // Periods are compared as numbers, since the entry's data is an integer while the
            // remembered code is text.
            return c.itemData(i).toInt() == static_cast<int>(T::Val(m_strPeriodo));
        });
    });
}

void F_CABECERA::cbo_Click(int intLista) {
    Protegido(m_tipo == Tipo::Identificacion ? QStringLiteral("cbo_change") : QStringLiteral("cbo_click"),
              [&] {
                  QComboBox* cbo = m_cbo[static_cast<size_t>(intLista)];
                  // Clearing a list sets its index to -1; there is no entry to remember then.
                  if (cbo->currentIndex() < 0) return;
                  if (intLista == 0) {
                      // An unchanged concept or year stops here, which spares the queries and ends
                      // the chain of reloads that Seleccionar starts.
                      if (cbo->currentText() == m_strConcepto) return;
                      m_strConcepto = cbo->currentText();
                      CargarListaEjercicios();
                      // The periods are loaded even though the year list has just been: if the new
                      // model offers the same year, the year's own pick returns early and would
                      // leave the periods of the old model.
                      CargarListaPeriodos();
                  } else if (intLista == 1) {
                      if (cbo->currentText() == m_strEjercicio) return;
                      m_strEjercicio = cbo->currentText();
                      CargarListaPeriodos();
                  } else {
                      m_strPeriodo = QString::number(cbo->currentData().toInt());
                  }
              });
}

void F_CABECERA::txt_LostFocus() {
    // Focus can move before Form_Load has set the screen name or without a document; there is
    // nothing to format yet.
    if (!m_objDocumento || m_strPantalla.isEmpty()) return;
    try {
        // Every bound field through its format and back, shown as it would be stored.
        Coleccion valores;
        PAN_MEM(valores);
        // The interface is called directly instead of MEM_PAN, so the bound fields are rewritten
        // while the three lists keep their selection and are not searched again.
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_strPantalla))
            interfaz->booMEM_PAN(*this, valores, *m_run.goGestorObjetos, strIdioma);
    } catch (...) {
    }
}

void F_CABECERA::cmd_Click(int intIndice) {
    if (intIndice != 0) {
        reject();
        return;
    }
    if (!m_objDocumento) return;
    bool booCerrar = false;
    Protegido(QStringLiteral("cmd_click"), [&] {
        Coleccion valores;
        PAN_MEM(valores);
        const auto rec = valores.Item(m_strObjeto).colValor();
        // Validation comes before storing, and a refusal by either leaves the window open with
        // booAceptar unset, so the user can correct the data and accept again.
        if (!rec || !m_objDocumento->booValidar(m_run, *rec, strIdioma, this, m_strPantalla)) return;
        if (!m_objDocumento->booMEM_BAS(m_run, valores, strIdioma, m_strConexion, booAlta, false)) return;
        booAceptar = true;
        booCerrar = true;
    });
    // The window is closed outside the protected block, once the block has run to its end and both
    // steps have succeeded.
    if (booCerrar) accept();
}

} // namespace DAZJ05
