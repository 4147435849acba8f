/*
 * Edits a summary of withholdings, twelve monthly amounts and their total, and can fill the months
 * from another program's database. PAN_MEM builds a record set from the screen and MEM_PAN shows
 * one, with Calcular working out the total in between. Leaving a changed amount box runs that
 * round trip, Importar runs it with recovered figures in the middle, and Aceptar runs PAN_MEM,
 * validates, saves and hands the set over in DatosGrabados. The flags booCargando, booModificado
 * and m_booCerrando keep the box signals from starting a recalculation at the wrong moment.
 */
#include "F_DECLARACIONZ83.h"

#include "ApoyoVentanas.h"
#include "BFG_FIC.h"
#include "BFG_FINI.h"
#include "B_Utilidades_Comun.h"
#include "Dialogos.h"
#include "F_BUSCAR_BD.h"
#include "PAZ83_MAIN.h"
#include "ResultadoBD.h"
#include "SentenciasRegistro.h"
#include "Texto.h"
#include "Variante.h"
#include "clsDeclaracion.h"
#include "clsDefinicionPantalla.h"
#include "clsGestorPantallas.h"
#include "clsInterfazAlmacDAO36.h"
#include "clsInterfazPantalla.h"
#include "clsgestorObjetos.h"
#include "ctlTextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <map>

namespace PAZ83 {

using ApoyoVentanas::Informar;
using ApoyoVentanas::strDescripcion;
using ApoyoVentanas::strERR_SIN_OBJETO;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;
using namespace ApoyoRegistro;
namespace T = Plataforma::Texto;

namespace {

const QString strDEC = QStringLiteral("DEC_Z83");
const QString strRETENEDOR = QStringLiteral("RETENEDOR");

// Boxes the code reaches by index.
constexpr int intNIF = 0;
constexpr int intEJERCICIO = 1;
// The months take indexes 2 to 13, so month m sits at m + 1, and the total follows at 14. The
// loops that run from intPRIMER_MES to intTOTAL rely on these being contiguous.
constexpr int intPRIMER_MES = 2;
constexpr int intTOTAL = 14;
constexpr int intNOMBRE = 15;

// The month that receives the amount of a period code of the periodic returns; 0 for none.
int intMesPeriodo(const QString& strPeriodo) {
    // A quarter goes to its last month, so "2T" gives 6, the same month as "6M". The lookup trims
    // blanks but is exact otherwise: "06" or "2t" gives 0.
    static const std::map<QString, int> periodos = {
        {QStringLiteral("1M"), 1},   {QStringLiteral("2M"), 2},   {QStringLiteral("3M"), 3},
        {QStringLiteral("4M"), 4},   {QStringLiteral("5M"), 5},   {QStringLiteral("6M"), 6},
        {QStringLiteral("7M"), 7},   {QStringLiteral("8M"), 8},   {QStringLiteral("9M"), 9},
        {QStringLiteral("10M"), 10}, {QStringLiteral("11M"), 11}, {QStringLiteral("12M"), 12},
        {QStringLiteral("1T"), 3},   {QStringLiteral("2T"), 6},   {QStringLiteral("3T"), 9},
        {QStringLiteral("4T"), 12},
    };
    const auto it = periodos.find(T::Trim(strPeriodo));
    return it == periodos.end() ? 0 : it->second;
}

// The month properties of "DEC_Z83": the Spanish descriptions, upper-cased, of "MESES".
bool booPropiedadesMeses(std::array<QString, 12>& p_Meses) {
    const auto lista = Lista(QStringLiteral("MESES"));
    if (!lista) return false;
    for (int m = 1; m <= 12; ++m) {
        // The month number is padded to two digits, so m = 3 looks up "K_03" and m = 12 looks up
        // "K_12".
        const Variante* e = lista->pItem(QStringLiteral("K_%1").arg(m, 2, 10, QLatin1Char('0')));
        const auto entrada = e ? e->colValor() : nullptr;
        const QString strMes =
            entrada ? T::UCase(T::Trim(entrada->Item(QStringLiteral("DES_CAS")).strCStr())) : QString();
        // One missing or blank name fails the whole call, since the amounts are written by these
        // names. The array may then be partly filled, so callers must not use it after a false.
        if (strMes.isEmpty()) return false;
        p_Meses[size_t(m - 1)] = strMes;
    }
    return true;
}

} // namespace

// =============================================================================================
// Recovery from the periodic-return program

clsRecuperacionResumen::clsRecuperacionResumen() = default;
clsRecuperacionResumen::~clsRecuperacionResumen() = default;

// The order of the columns matters: booRecuperarResumen reads the amount from column 0 and finds
// the period by its name. The single placeholder takes the NIF, and the grouping yields one row
// per stored period code, 12.34 arriving as 1234.
QString clsRecuperacionResumen::strConsultaV26() {
    // The amounts summed as whole cents: exact, whatever the column's storage.
    return QStringLiteral("SELECT SUM(CAST(ROUND([PARTIDA39] * 100) AS INTEGER)) AS [CENTIMOS], [PERIODO] "
                          "FROM [LST03] WHERE [NIF] = ? GROUP BY [PERIODO]");
}

QString clsRecuperacionResumen::strMensaje(int32_t p_lngNumero) const {
    return ObtenerMensaje(QStringLiteral("IMPORTAR"), p_lngNumero, strIdioma);
}

// Builds the path from the folder that the other program's settings give and
// strNombreBaseDatosAnterior. An unknown strTipo, a blank strCodigoPrograma or a blank folder
// gives an empty string. Whether the file exists is left for the caller to check.
QString clsRecuperacionResumen::strFicheroMdbAnterior() const {
    QString strIni;
    if (T::UCase(T::Trim(strTipo)) == QLatin1String("V26/V27")) strIni = QStringLiteral("PAV26_2004.INI");
    if (strIni.isEmpty() || T::Trim(strCodigoPrograma).isEmpty()) return {};
    const QString strCarpeta = BFG_FINI::strCarpetaProgramaAnterior(strCodigoPrograma, strIni);
    if (T::Trim(strCarpeta).isEmpty()) return {};
    return BFG_FIC::strComponerRuta(strCarpeta, strNombreBaseDatosAnterior);
}

// Finds the database, reads the rows of strNif and hands them to booAcumularResumen. A cancelled
// dialog returns true with p_booCancelado set, so a caller has to look at both values before
// treating the months as recovered. The query, the NIF, the type, the database name and the
// language must be set beforehand.
bool clsRecuperacionResumen::booRecuperarResumen(Coleccion& p_Datos, bool& p_booCancelado) {
    const QString strTitulo = QStringLiteral("Recuperar Resumen de un Nif Retenedor");
    p_booCancelado = false;
    PeriodosDesconocidos.clear();
    // Checked before the search for the file, so the user is not asked to pick a database when
    // there is no declaration to receive the figures.
    const auto dec = Registro(p_Datos, strDEC);
    if (!dec) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        return false;
    }

    // 1-3. The database that the family settings name, when it is there.
    QStringList candidatos;
    if (T::UCase(T::Trim(strTipo)) == QLatin1String("V26/V27")) candidatos << QStringLiteral("QX04");
    QString strRuta;
    for (const QString& strCodigo : std::as_const(candidatos)) {
        // strFicheroMdbAnterior reads the program code from this member, so the candidate has to
        // be stored before the call.
        strCodigoPrograma = strCodigo;
        const QString strFichero = strFicheroMdbAnterior();
        if (strFichero.isEmpty()) continue;
        if (BFG_FIC::booExisteFichero(strFichero)) strRuta = strFichero;
        // The search stops at the first candidate whose settings name a file, even if that file
        // does not exist. strRuta is then still empty and the dialog below asks for it.
        break;
    }

    // 4, 5. Else the user names it; a cancel changes nothing and is no failure.
    if (strRuta.isEmpty()) {
        F_BUSCAR_BD frm(QApplication::activeWindow());
        // The other program installs by default in a folder of the system's drive; on this machine
        // the family's data folder stands for it.
        frm.strBDE = BFG_FIC::strComponerRuta(BFG_FINI::strCarpetaDatosFamilia(), strNombreBaseDatosAnterior);
        frm.strIdioma = strIdioma;
        frm.strTitulo = strMensaje(4);
        frm.strMensaje = strMensaje(6);
        frm.booRecuperarAñoAnterior = false;
        frm.strErrorFicheroInexistente = strMensaje(3);
        frm.strErrorNombreFichero = strMensaje(2);
        frm.strFiltro =
            strMensaje(1) + QStringLiteral(" (*.*)|*.*|") + strMensaje(10) + QStringLiteral(" |*.mdb");
        frm.exec();
        // Set before the path is tested, because the return for an empty path below is true as
        // well and only this flag tells a cancel apart.
        p_booCancelado = !frm.booAceptado;
        if (frm.booAceptado) strRuta = frm.strBDE;
    }
    if (strRuta.isEmpty()) return true;

    // 6. Shared and read-only: the other program's data are never written.
    ZJ05_GESBAS::clsInterfazAlmacDAO36 almac;
    if (!almac.booConectar(strRuta, false, true) || !almac.Dtb()) return false;

    // 7. The withholder's rows, the NIF bound as a value.
    std::vector<QStringList> filas;
    {
        ZJ05_GESBAS::ErrorBD error;
        auto resultado = almac.Dtb()->AbrirResultado(strConsultaRecuperacion, {Variante(strNif)}, error);
        // The period is located by name. The value -1 stands both for a query that gave no result
        // and for a result without that column; the next test separates the two.
        const int32_t lngPeriodo = resultado ? resultado->lngIndiceCampo(QStringLiteral("PERIODO")) : -1;
        if (resultado && lngPeriodo < 0) {
            // A missing column is turned into an error of the same kind as a failed read, so both
            // leave through the one exit below that reports, closes the database and returns
            // false.
            error.lngNumero = 3265;
            error.strDescripcion = QStringLiteral("No se encuentra el campo 'PERIODO' en la consulta.");
        }
        // The error is tested before each row, so a failure while moving ends the loop and the
        // rows read so far are discarded by the exit below.
        while (!error.booHay() && resultado && lngPeriodo >= 0 && !resultado->booEOF()) {
            filas.push_back({resultado->strTexto(0), resultado->strTexto(lngPeriodo)});
            resultado->booMoverSiguiente(error);
        }
        if (error.booHay()) {
            Informar(error.strDescripcion, QStringLiteral("booBAS_CargarColeccion"));
            almac.CerrarBD();
            return false;
        }
    }
    almac.CerrarBD();

    // 8.
    if (filas.empty()) {
        // No rows for this NIF counts as a failure, not as a summary of zeros, so the months on
        // the screen keep their values.
        Informar(strMensaje(11), gstrTITULO);
        return false;
    }
    // 9.
    return booAcumularResumen(*dec, filas);
}

// Puts a zero amount in the twelve month properties and touches no other field. It returns false,
// with nothing changed, when the object manager or the month names are not available.
bool clsRecuperacionResumen::booVaciarImportesResumen(Coleccion& p_Declaracion) {
    std::array<QString, 12> meses;
    if (!goGestorObjetos || !booPropiedadesMeses(meses)) {
        Informar(strERR_SIN_OBJETO, QStringLiteral("Vaciar Importes Resumen"));
        return false;
    }
    for (const QString& strMes : meses)
        goGestorObjetos->AsignarValor(strDEC, strMes, Variante(Moneda()), p_Declaracion);
    return true;
}

// Adds up the rows by month and then replaces the twelve months of the declaration. Column 0 of a
// row holds whole cents as text and column 1 the period code. Rows "50000" for "1T" and "30000"
// for "2T" leave 500.00 in March, 300.00 in June and zero in the other ten months. A false return
// leaves the declaration as it was.
bool clsRecuperacionResumen::booAcumularResumen(Coleccion& p_Declaracion,
                                                const std::vector<QStringList>& p_Filas) {
    const QString strTitulo = QStringLiteral("BooAcumularResumen");
    std::array<QString, 12> meses;
    if (!goGestorObjetos || !booPropiedadesMeses(meses)) {
        Informar(strERR_SIN_OBJETO, strTitulo);
        return false;
    }
    // Summed apart first: the declaration changes only when the rows could be read.
    std::array<Moneda, 12> importes{};
    bool booAlgunMes = false;
    for (const QStringList& fila : p_Filas) {
        const QString strPeriodo = T::Trim(fila.value(1));
        const int intMes = intMesPeriodo(strPeriodo);
        if (intMes == 0) {
            // An unknown period is noted once and skipped, so it doesn't stop the import. The list
            // stays in the member after the call, and booRecuperarResumen empties it at the start
            // of the next one.
            if (!PeriodosDesconocidos.contains(strPeriodo)) PeriodosDesconocidos << strPeriodo;
            continue;
        }
        booAlgunMes = true;
        const QString strCentimos = T::Trim(fila.value(0));
        // A blank amount counts as zero: the flag starts as true and the conversion is skipped.
        // Otherwise toLongLong sets the flag to false for text that isn't a whole number or
        // doesn't fit.
        bool booNumero = strCentimos.isEmpty();
        const qint64 lngCentimos = booNumero ? 0 : strCentimos.toLongLong(&booNumero);
        Moneda curImporte;
        // DesdeDiezmilesimas counts in ten-thousandths, so cents have to be multiplied by 100:
        // 123456 cents become 12345600 ten-thousandths, or 1234.56. The tests run left to right,
        // so a bad number is not multiplied and a product that fails is not added. Adding, not
        // assigning, matters because "3M" and "1T" both go to March.
        if (!booNumero || !Moneda::DesdeDiezmilesimas(lngCentimos).booMultiplicar(100, curImporte) ||
            !importes[size_t(intMes - 1)].booAcumular(curImporte)) {
            Informar(QStringLiteral("El importe '") + strCentimos + QStringLiteral("' del periodo '") +
                         strPeriodo + QStringLiteral("' no es válido."),
                     strTitulo);
            return false;
        }
    }
    // A blank period code is shown as '' so that it can be seen in the message.
    QStringList desconocidos;
    for (const QString& s : std::as_const(PeriodosDesconocidos))
        desconocidos << (s.isEmpty() ? QStringLiteral("''") : s);
    // When none of the rows had a known period there is nothing to write, and clearing the months
    // would lose what the user typed.
    if (!booAlgunMes) {
        Informar(strMensaje(14) + QStringLiteral("\n\n") + desconocidos.join(QStringLiteral(", ")),
                 gstrTITULO);
        return false;
    }
    // From here the declaration changes. The twelve months are then written from the sums, so a
    // month without a row ends at zero and does not keep its old amount.
    booVaciarImportesResumen(p_Declaracion);
    for (size_t i = 0; i < meses.size(); ++i)
        goGestorObjetos->AsignarValor(strDEC, meses[i], Variante(importes[i]), p_Declaracion);
    // Skipped periods are a warning here, not a failure: the known ones have been stored and the
    // result is still true.
    if (!desconocidos.isEmpty())
        Informar(strMensaje(13) + QStringLiteral("\n\n") + desconocidos.join(QStringLiteral(", ")),
                 gstrTITULO);
    return true;
}

// Passes the saving on to objImportar, which has to be set beforehand; without it the call reports
// the problem and returns false.
bool clsRecuperacionResumen::booCargarResumen(Coleccion& p_Datos) {
    if (!objImportar) {
        Informar(strERR_SIN_OBJETO, QStringLiteral("Carga de Tabla"));
        return false;
    }
    return objImportar->booMEM_BAS(p_Datos, false, strIdioma);
}

// =============================================================================================
// The window

F_DECLARACIONZ83::F_DECLARACIONZ83(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_Declaracion(std::make_unique<clsDeclaracion>()) {
    setObjectName(strNombre);
    setWindowTitle(QStringLiteral("Resumen retenciones e ingresos a cuenta_"));
    ConstruirControles();
    // Enter in a box moves to the next control, as a Tab would.
    new B_Utilidades_Comun::clsEnterComoTab(*this); // owned by the window
}

F_DECLARACIONZ83::~F_DECLARACIONZ83() {
    // A box can lose the focus while the window is being torn down; the flag makes Txt_LostFocus
    // return at once.
    m_booCerrando = true;
}

void F_DECLARACIONZ83::ConstruirControles() {
    const int intAnchoImporte = fontMetrics().horizontalAdvance(QStringLiteral("-999.999.999,99")) + 24;
    // Creates a box and its label under the same index and stores them in txt and lbl. It has to
    // run for an index before the layouts or the tab order use that entry. The lambdas capture the
    // index by value, so one handler can tell the boxes apart.
    auto NuevaCaja = [this](int i, const QString& strEtiqueta) {
        auto* caja = new ctlTextBox(this);
        caja->setObjectName(QStringLiteral("txt"));
        caja->setProperty("Index", i);
        // The screen manager gives the focus to the control, which hands it to its inner box.
        caja->setFocusPolicy(Qt::StrongFocus);
        txt[size_t(i)] = caja;
        auto* etiqueta = new QLabel(strEtiqueta, this);
        etiqueta->setObjectName(QStringLiteral("lbl"));
        etiqueta->setProperty("Index", i);
        etiqueta->setBuddy(caja);
        lbl[size_t(i)] = etiqueta;
        connect(caja, &ctlTextBox::Change, this, [this, i] { Txt_Change(i); });
        connect(caja, &ctlTextBox::LostFocus, this, [this, i] { Txt_LostFocus(i); });
        return caja;
    };
    auto NuevaEtiqueta = [this](const char* szNombre, int intIndice, const QString& strTexto) {
        auto* l = new QLabel(strTexto, this);
        l->setObjectName(QLatin1String(szNombre));
        // A negative index means the label stands alone and gets no "Index" property.
        if (intIndice >= 0) l->setProperty("Index", intIndice);
        return l;
    };

    // Identification.
    auto* gId = new QGridLayout;
    gId->setHorizontalSpacing(12);
    gId->setVerticalSpacing(2);
    NuevaCaja(intNIF, QStringLiteral("Nif_"))
        ->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWWW")) + 12);
    NuevaCaja(intNOMBRE, QStringLiteral("Nombre_"))
        ->setMinimumWidth(fontMetrics().horizontalAdvance(QString(30, u'W')));
    NuevaCaja(intEJERCICIO, QStringLiteral("Ejercicio_"))
        ->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("20055")) + 16);
    gId->addWidget(lbl[intNIF], 0, 0);
    gId->addWidget(txt[intNIF], 1, 0);
    gId->addWidget(lbl[intNOMBRE], 0, 1);
    gId->addWidget(txt[intNOMBRE], 1, 1);
    gId->addWidget(lbl[intEJERCICIO], 0, 2);
    gId->addWidget(txt[intEJERCICIO], 1, 2);
    gId->setColumnStretch(1, 1);

    QLabel* lblTitulo =
        NuevaEtiqueta("lblTitulo", -1, QStringLiteral("RESUMEN RETENCIONES E INGRESOS A CUENTA INGRESADOS_"));
    QFont fTitulo = lblTitulo->font();
    fTitulo.setBold(true);
    lblTitulo->setFont(fTitulo);
    lblTitulo->setAlignment(Qt::AlignCenter);

    // The ruled table: three columns of four months, a period and its amount in each cell.
    auto* tabla = new QFrame(this);
    tabla->setObjectName(QStringLiteral("fraTabla"));
    tabla->setFrameShape(QFrame::Box);
    auto* gTabla = new QGridLayout(tabla);
    gTabla->setContentsMargins(10, 6, 10, 8);
    gTabla->setHorizontalSpacing(8);
    gTabla->setVerticalSpacing(4);
    const char* meses[12] = {
        "Enero_", "Febrero_", "Marzo/1ºTrimestre_",      "Abril_",   "Mayo_",      "Junio/2ºTrimestre_",
        "Julio_", "Agosto_",  "Septiembre/3ºTrimestre_", "Octubre_", "Noviembre_", "Diciembre/4ºTrimestre_"};
    // Each group takes two grid columns and a third for the separator, so the groups start at
    // columns 0, 3 and 6. Row 0 holds the headings, row 1 the line and rows 2 to 5 the months.
    for (int c = 0; c < 3; ++c) {
        const int col = c * 3;
        QLabel* per = NuevaEtiqueta("lblPeriodo", c, QStringLiteral("Periodo_"));
        QLabel* imp = NuevaEtiqueta("lblImporte", c, QStringLiteral("Importe_"));
        per->setFont(fTitulo);
        imp->setFont(fTitulo);
        imp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gTabla->addWidget(per, 0, col);
        gTabla->addWidget(imp, 0, col + 1);
        auto* linea = new QFrame(tabla);
        linea->setFrameShape(QFrame::HLine);
        linea->setFrameShadow(QFrame::Sunken);
        gTabla->addWidget(linea, 1, col, 1, 2);
        for (int r = 0; r < 4; ++r) {
            // The months run down a column before going to the next: c = 1 and r = 2 give index 2
            // + 4 + 2 = 8, which is July. The name comes from meses[6], the same sum without
            // intPRIMER_MES.
            const int i = intPRIMER_MES + c * 4 + r;
            ctlTextBox* caja = NuevaCaja(i, QString::fromUtf8(meses[c * 4 + r]));
            caja->setFixedWidth(intAnchoImporte);
            gTabla->addWidget(lbl[size_t(i)], 2 + r, col);
            gTabla->addWidget(caja, 2 + r, col + 1);
        }
        if (c < 2) {
            auto* separador = new QFrame(tabla);
            separador->setFrameShape(QFrame::VLine);
            separador->setFrameShadow(QFrame::Sunken);
            gTabla->addWidget(separador, 0, col + 2, 6, 1);
            gTabla->setColumnMinimumWidth(col + 2, 14);
        }
        gTabla->setColumnStretch(col, 1);
    }

    // The total, under the third column.
    NuevaCaja(intTOTAL, QStringLiteral("Total.....................(EUROS)_"))->setFixedWidth(intAnchoImporte);
    lbl[intTOTAL]->setFont(fTitulo);
    auto* filaTotal = new QHBoxLayout;
    filaTotal->addStretch(1);
    filaTotal->addWidget(lbl[intTOTAL]);
    filaTotal->addSpacing(8);
    filaTotal->addWidget(txt[intTOTAL]);
    // Matches the table's right margin of 10 plus its one-pixel frame, so the total lines up with
    // the amounts of the third column.
    filaTotal->addSpacing(11);

    // The question and its answers.
    auto* filaPregunta = new QHBoxLayout;
    filaPregunta->setSpacing(16);
    filaPregunta->addWidget(NuevaEtiqueta(
        "lblPregunta", -1, QString::fromUtf8("¿Ha ingresado las retenciones con el modelo V26-V27?_")));
    const QString textosChk[2] = {QStringLiteral("Si_"), QStringLiteral("No_")};
    for (int i = 0; i < 2; ++i) {
        chk[size_t(i)] = new QCheckBox(textosChk[i], this);
        chk[size_t(i)]->setObjectName(QStringLiteral("chk"));
        chk[size_t(i)]->setProperty("Index", i);
        // The signal toggled also fires when code changes the box, so an answer loaded by MEM_PAN
        // unticks the other box just as a click does.
        connect(chk[size_t(i)], &QCheckBox::toggled, this,
                [this, i](bool booMarcado) { Chk_Click(i, booMarcado); });
        filaPregunta->addWidget(chk[size_t(i)]);
    }
    filaPregunta->addStretch(1);

    // Buttons: Importar at the left, Aceptar and Cancelar at the right.
    auto* filaBotones = new QHBoxLayout;
    const QString textosCmd[3] = {QStringLiteral("&Aceptar_"), QStringLiteral("&Cancelar_"),
                                  QStringLiteral("&Importar_")};
    for (int i = 0; i < 3; ++i) {
        cmd[size_t(i)] = new QPushButton(textosCmd[i], this);
        cmd[size_t(i)]->setObjectName(QStringLiteral("cmd"));
        cmd[size_t(i)]->setProperty("Index", i);
        // Push buttons in a QDialog are auto-default, so Enter could press one of them; here Enter
        // has to move to the next control.
        cmd[size_t(i)]->setAutoDefault(false);
        cmd[size_t(i)]->setMinimumWidth(
            cmd[size_t(i)]->fontMetrics().horizontalAdvance(QStringLiteral("Cancelar")) + 40);
        connect(cmd[size_t(i)], &QPushButton::clicked, this, [this, i] { Cmd_Click(i); });
    }
    filaBotones->addWidget(cmd[2]);
    filaBotones->addWidget(
        NuevaEtiqueta("lblImportar", -1, QStringLiteral("Importar ingresos modelo V26-V27/2004_")));
    filaBotones->addStretch(1);
    filaBotones->addWidget(cmd[0]);
    filaBotones->addWidget(cmd[1]);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(14, 12, 14, 12);
    capa->setSpacing(10);
    capa->addLayout(gId);
    capa->addSpacing(4);
    capa->addWidget(lblTitulo);
    capa->addWidget(tabla);
    capa->addLayout(filaTotal);
    capa->addLayout(filaPregunta);
    capa->addSpacing(4);
    capa->addLayout(filaBotones);
    // Sized by its contents in the window's language; no resizing.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Visiting order: identification, the months column by column, the total, the answers, the
    // buttons as they read.
    std::vector<QWidget*> orden = {txt[intNIF], txt[intNOMBRE], txt[intEJERCICIO]};
    for (int i = intPRIMER_MES; i <= intTOTAL; ++i)
        orden.push_back(txt[size_t(i)]);
    orden.insert(orden.end(), {chk[0], chk[1], cmd[2], cmd[0], cmd[1]});
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // first to last.
    for (size_t i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

void F_DECLARACIONZ83::setVisible(bool visible) {
    if (visible && !m_booCargado) {
        // Raised before loading, so the load runs once even if the window is hidden and shown
        // again.
        m_booCargado = true;
        Form_Load();
    }
    QDialog::setVisible(visible);
    if (visible) Form_Activate();
}

bool F_DECLARACIONZ83::event(QEvent* evento) {
    // Showing the window and activating it can both come first; Form_Activate itself makes sure
    // that the focus is placed once.
    if (evento->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(evento);
}

void F_DECLARACIONZ83::done(int r) {
    // Closing takes the focus from a box: nothing to recompute any more.
    m_booCerrando = true;
    QDialog::done(r);
}

void F_DECLARACIONZ83::Form_Load() {
    const QString strTitulo = QStringLiteral("Carga de Pantalla");
    // Each step is attempted even when the one before failed.
    try {
        const auto def = goGestorPantallas ? goGestorPantallas->Definicion(strNombre) : nullptr;
        if (def)
            def->booInicializarPantalla(*this, strIdioma, false);
        else
            Informar(QStringLiteral("No existe la definición de la pantalla '") + strNombre +
                         QStringLiteral("'."),
                     strTitulo);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    try {
        if (goGestorPantallas && goGestorObjetos)
            goGestorPantallas->InicializarInterfaz(*this, *goGestorObjetos, strNombre, strIdioma);
        else
            Informar(strERR_SIN_OBJETO, strTitulo);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    // Each amount box as wide as the largest amount its digits allow: none is shown cut.
    for (int i = intPRIMER_MES; i <= intTOTAL; ++i) {
        const QString strMayor = txt[size_t(i)]->strTextoMasLargo();
        // setFixedWidth also sets the minimum width, so minimumWidth() is the width given when the
        // box was built. Taking the larger of the two means a box can grow here but not shrink.
        if (!strMayor.isEmpty())
            txt[size_t(i)]->setFixedWidth(
                std::max(txt[size_t(i)]->minimumWidth(),
                         txt[size_t(i)]->fontMetrics().horizontalAdvance(strMayor) + 24));
    }
    try {
        // When an existing declaration is edited, the fields that identify it and its total are
        // locked.
        if (!booAlta && goGestorPantallas) {
            goGestorPantallas->DesHabilitar(strRETENEDOR, QStringLiteral("NIF"), *this, strNombre);
            goGestorPantallas->DesHabilitar(strRETENEDOR, QStringLiteral("NOMBRE"), *this, strNombre);
            goGestorPantallas->DesHabilitar(strDEC, QStringLiteral("EJERCICIO"), *this, strNombre);
            goGestorPantallas->DesHabilitar(strDEC, QStringLiteral("TOTAL"), *this, strNombre);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), strTitulo);
    }
    // The opener's declaration gets its total recomputed; an unanswered question stays so.
    Calcular(Datos, true);
    // Shown after the total has been worked out. This call also clears booModificado, so setting
    // up the screen does not count as an edit.
    MEM_PAN(Datos);
}

void F_DECLARACIONZ83::Form_Activate() {
    // Placing the focus needs a visible window, so an early call leaves without using up the one
    // chance. Later activations must not pull the focus back to January from the box the user is
    // in.
    if (booActivado || !isVisible()) return;
    booActivado = true;
    if (goGestorPantallas) goGestorPantallas->Enfocar(strDEC, QStringLiteral("ENERO"), *this, strNombre);
}

// Shows a record set on the screen. While it runs, booCargando stops Txt_Change from taking the
// loaded texts for edits, and at the end the screen counts as unmodified. Exceptions are reported
// here, so the two flags are still put right afterwards.
void F_DECLARACIONZ83::MEM_PAN(const Coleccion& p_Datos) {
    booCargando = true;
    try {
        if (goGestorPantallas && goGestorObjetos) {
            if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
                interfaz->booMEM_PAN(*this, p_Datos, *goGestorObjetos, strIdioma);
            else
                Informar(QStringLiteral("No existe la interfaz de la pantalla '") + strNombre +
                             QStringLiteral("'."),
                         QStringLiteral("MEM->PAN"));
        }
        const auto dec = Registro(p_Datos, strDEC);
        const QString strTipo =
            dec ? T::UCase(T::Trim(strLeer(strDEC, QStringLiteral("TIPO_RESUMEN"), *dec))) : QString();
        // The blank that PAN_MEM stores for an unanswered question is trimmed to an empty text
        // here, so both boxes come back unticked. For "S" or "N" it is enough to tick one box, as
        // Chk_Click unticks the other.
        if (strTipo.isEmpty()) {
            chk[0]->setChecked(false);
            chk[1]->setChecked(false);
        } else if (strTipo == u"N") {
            chk[1]->setChecked(true);
        } else if (strTipo == u"S") {
            chk[0]->setChecked(true);
        }
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("MEM->PAN"));
    }
    booCargando = false;
    booModificado = false;
}

// Builds a new record set from the screen and works out its total. Fields of the declaration that
// the screen does not hold get the defaults of booNUEVA, not the values in Datos. p_booSinMarca is
// passed on to Calcular: recalculating and importing use true, Aceptar uses false.
void F_DECLARACIONZ83::PAN_MEM(Coleccion& p_Datos, bool p_booSinMarca) {
    try {
        if (!goGestorObjetos || !goGestorPantallas) {
            Informar(strERR_SIN_OBJETO, QStringLiteral("PAN->MEM"));
            return;
        }
        // The declaration from its defaults; the withholder is the opener's very record.
        auto dec = std::make_shared<Coleccion>();
        m_Declaracion->booNUEVA(*dec);
        // The record is placed in the set first and filled afterwards through the same pointer, so
        // the set must hold this very object and not a copy.
        Poner(p_Datos, strDEC, dec);
        if (const auto ret = Registro(Datos, strRETENEDOR)) Poner(p_Datos, strRETENEDOR, ret);
        if (const auto interfaz = goGestorPantallas->Interfaz(strNombre))
            interfaz->booPAN_MEM(*this, p_Datos, *goGestorObjetos, strIdioma);
        const QString strTipo = chk[0]->isChecked()   ? QStringLiteral("S")
                                : chk[1]->isChecked() ? QStringLiteral("N")
                                                      : QStringLiteral(" ");
        // Stored apart from the other fields because the answer is spread over two check boxes. It
        // has to be in place before Calcular, which may fill in a missing answer.
        booAsignar(strDEC, QStringLiteral("TIPO_RESUMEN"), Variante(strTipo), *dec);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("PAN->MEM"));
    }
    // Runs even when the transfer above threw an exception, but not when the managers were
    // missing, as that case has already returned.
    Calcular(p_Datos, p_booSinMarca);
}

void F_DECLARACIONZ83::Calcular(Coleccion& p_Datos, bool p_booSinMarca) {
    try {
        // A set without a declaration is left alone without a message. An exception is reported
        // here and goes no further, so callers carry on with the set as it stands.
        if (const auto dec = Registro(p_Datos, strDEC)) clsDeclaracion().Calcular(*dec, p_booSinMarca);
    } catch (const std::exception& e) {
        Informar(strDescripcion(e), QStringLiteral("Calcular"));
    }
}

void F_DECLARACIONZ83::Txt_Change(int intIndice) {
    (void)intIndice;
    if (!booCargando) booModificado = true;
}

void F_DECLARACIONZ83::Txt_LostFocus(int intIndice) {
    // Without an edit there is nothing to add up. The flag belongs to the whole window, so an edit
    // in the name box, which is passed over below, makes the next amount box recalculate when it
    // is left.
    if (m_booCerrando || !booModificado) return;
    if (intIndice == intNIF || intIndice == intEJERCICIO || intIndice == intNOMBRE) return;
    // Every box shown again in its format, the total with the new sum.
    Coleccion set;
    PAN_MEM(set, true);
    MEM_PAN(set);
}

void F_DECLARACIONZ83::Chk_Click(int intIndice, bool booMarcado) {
    // Unticking the other box fires this handler again with false, and this return ends the chain.
    // It also lets the user untick both boxes, which leaves the question unanswered.
    if (!booMarcado) return;
    for (int i = 0; i < int(chk.size()); ++i)
        if (i != intIndice) chk[size_t(i)]->setChecked(false);
}

void F_DECLARACIONZ83::Cmd_Click(int intIndice) {
    // Delivers the events still queued before the screen is read, so other handlers of this window
    // may run at this point.
    QCoreApplication::processEvents();
    // Lowered at the start and raised again only after a successful save, so the opener can't take
    // a failed or cancelled attempt for an accepted one.
    booAceptar = false;
    switch (intIndice) {
    case 0: {
        // Held by a shared pointer because the set outlives this call: after saving it is handed
        // over in DatosGrabados.
        auto set = std::make_shared<Coleccion>();
        bool booBien = true;
        try {
            // An unanswered question becomes "S" when some month holds an amount.
            PAN_MEM(*set, false);
            QString strProp;
            booBien = m_Declaracion->booValidar(*set, strProp, strIdioma);
            if (!booBien) {
                // booValidar names the property that failed, and the focus goes to its control.
                // The answer consists of check boxes, so it is handled here directly; other names
                // go through the screen manager.
                const QString strCampo = T::UCase(T::Trim(strProp));
                if (strCampo == QLatin1String("TIPO_RESUMEN"))
                    chk[1]->setFocus(Qt::OtherFocusReason);
                else if (!strCampo.isEmpty() && goGestorPantallas)
                    goGestorPantallas->Enfocar(strDEC, strCampo, *this, strNombre);
            }
            if (booBien) {
                const auto dec = Registro(*set, strDEC);
                // The chain stops at the first step that fails, and nothing is saved then. Both
                // values are set after validation and just before saving, so the stored year is
                // 2005 whatever the year box shows.
                booBien = dec &&
                          booAsignar(strDEC, QStringLiteral("ACCESO"), Variante(QStringLiteral("S")), *dec) &&
                          booAsignar(strDEC, QStringLiteral("EJERCICIO"), Variante(int32_t(2005)), *dec);
                if (booBien) booBien = m_Declaracion->booMEM_BAS(*set, booAlta, strIdioma);
            }
        } catch (const std::exception& e) {
            Informar(strDescripcion(e), QStringLiteral("Acción"));
            booBien = false;
        }
        // Dropped before the result is tested, so a failed attempt leaves no set from an earlier
        // one. The window then stays open for the user to correct the data.
        DatosGrabados.reset();
        if (!booBien) return;
        DatosGrabados = set;
        booAceptar = true;
        accept();
        break;
    }
    case 1:
        reject();
        break;
    case 2:
        try {
            Importar();
        } catch (const std::exception& e) {
            Informar(strDescripcion(e), QStringLiteral("Acción"));
        }
        break;
    default:
        break;
    }
}

void F_DECLARACIONZ83::Importar() {
    // The screen as it stands; the months are replaced by the other program's figures.
    Coleccion set;
    // Passing true leaves an unanswered question unanswered, since this is a preview and not the
    // final reading. The amounts typed so far are in the set as well and survive if the recovery
    // fails or is cancelled, because the screen is not touched until the end.
    PAN_MEM(set, true);
    const auto ret = Registro(set, strRETENEDOR);
    const QString strNif = ret ? strLeer(strRETENEDOR, QStringLiteral("NIF"), *ret) : QString();

    clsRecuperacionResumen recuperacion;
    recuperacion.strCodigoPrograma = QStringLiteral("QX04");
    recuperacion.strConsultaRecuperacion = clsRecuperacionResumen::strConsultaV26();
    recuperacion.strNif = strNif;
    recuperacion.strIdioma = strIdioma;
    recuperacion.strNombreBaseDatosAnterior = QStringLiteral("PAV26W04.MDB");
    recuperacion.strTipo = QStringLiteral("V26/V27");
    bool booCancelado = false;
    // A failure has already been reported by the recovery and a cancel needs no message, so both
    // leave quietly with the screen unchanged.
    if (!recuperacion.booRecuperarResumen(set, booCancelado) || booCancelado) return;

    // Shown, not saved: Aceptar validates and saves them, Cancelar drops them.
    Calcular(set, true);
    // The total has been worked out again from the recovered months before they are shown.
    MEM_PAN(set);
    Informar(ObtenerMensaje(QStringLiteral("IMPORTAR"), 12, strIdioma), gstrTITULO);
}

} // namespace PAZ83
