#pragma once
// The annual-summary window: the withholdings paid month by month (a quarterly filer enters each
// quarter in its last month), their total and whether they were paid with the periodic returns
// V26-V27. Captions come from the screen definition "F_DECLARACIONZ83", the boxes are bound to
// the "RETENEDOR" and "DEC_Z83" records by the screen interface of the same name.
//
// Modal; the withholder list opens it for the selected withholder:
//
//   F_DECLARACIONZ83 frm(padre);
//   frm.strIdioma = strIdioma;
//   frm.Datos.booAgregar(Variante(retenedor), "RETENEDOR");    // clsRetenedor::booBAS_MEM
//   frm.Datos.booAgregar(Variante(declaracion), "DEC_Z83");    // clsDeclaracion::booBAS_MEM
//   frm.exec();
//   if (frm.DatosGrabados) ... the saved "DEC_Z83" record; frm.booAceptar: closed by Aceptar
//
// Controls: the boxes "txt" (0 NIF, 15 name, 1 year, 2 to 13 January to December, 14 total),
// each with its caption "lbl" of the same index; "chk" 0 and 1 answer yes and no; "cmd" 0
// Aceptar, 1 Cancelar, 2 Importar. Only Aceptar writes to the database: Importar fills the
// months from the periodic-return program's database and recomputes the total on the screen.
#include "Coleccion.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace PAZ83 {

class ctlTextBox;
class clsDeclaracion;

// Recovery of the twelve month amounts of a withholder's summary from the database of the
// periodic-return program of the family ("V26/V27"). The other program is found through
// "QVS.INI" of the Windows folder; when it is not, the user is asked for the file. Its database
// is opened shared and read-only; the withholder's NIF reaches the query as a bound value.
//
//   clsRecuperacionResumen rec;
//   rec.strTipo = "V26/V27"; rec.strCodigoPrograma = "QX04";
//   rec.strNombreBaseDatosAnterior = "PAV26W04.MDB"; rec.strIdioma = "C";
//   rec.strConsultaRecuperacion = clsRecuperacionResumen::strConsultaV26(); rec.strNif = nif;
//   bool booCancelado = false;
//   if (rec.booRecuperarResumen(set, booCancelado) && !booCancelado) ... months of set("DEC_Z83")
class clsRecuperacionResumen {
public:
    clsRecuperacionResumen();
    ~clsRecuperacionResumen();
    clsRecuperacionResumen(const clsRecuperacionResumen&) = delete;
    clsRecuperacionResumen& operator=(const clsRecuperacionResumen&) = delete;

    QString strTipo;
    QString strCodigoPrograma;
    QString strNombreBaseDatosAnterior;
    // Statement run on the other database: one row per period, the amount in cents first, the
    // period code in the column "PERIODO"; its one "?" takes strNif.
    QString strConsultaRecuperacion;
    QString strNif;
    QString strIdioma;
    // What booCargarResumen saves through; none until the caller sets it.
    std::shared_ptr<clsDeclaracion> objImportar;

    // The recovery statement of the V26/V27 database (table or view "LST03").
    static QString strConsultaV26();

    // The other program's database as its settings give it; empty when it is not installed.
    QString strFicheroMdbAnterior() const;
    // Fills the twelve months of p_Datos("DEC_Z83") with the other program's figures. Success
    // with p_booCancelado true when the user cancelled the choice of file: nothing changed. On
    // failure (shown) nothing changed either.
    bool booRecuperarResumen(Plataforma::Coleccion& p_Datos, bool& p_booCancelado);
    // Saves the declaration of p_Datos through objImportar.
    bool booCargarResumen(Plataforma::Coleccion& p_Datos);

    // Period codes of the rows read that name no month (shown to the user, amounts left out).
    QStringList PeriodosDesconocidos;

private:
    bool booVaciarImportesResumen(Plataforma::Coleccion& p_Declaracion);
    bool booAcumularResumen(Plataforma::Coleccion& p_Declaracion, const std::vector<QStringList>& p_Filas);
    QString strMensaje(int32_t p_lngNumero) const;
};

class F_DECLARACIONZ83 : public QDialog {
    Q_OBJECT
public:
    explicit F_DECLARACIONZ83(QWidget* parent = nullptr);
    ~F_DECLARACIONZ83() override;

    // ---- Data window convention ----
    QString strIdioma = QStringLiteral("C");
    const QString strNombre = QStringLiteral("F_DECLARACIONZ83");
    // "RETENEDOR" and "DEC_Z83", handed in by the opener.
    Plataforma::Coleccion Datos;
    // The record set saved by the successful Aceptar; null otherwise.
    std::shared_ptr<Plataforma::Coleccion> DatosGrabados;
    bool booAlta = false;
    // True only when the window closed through a successful Aceptar.
    bool booAceptar = false;

    // Load runs on the first show.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* evento) override;
    void done(int r) override;

private:
    static constexpr int intCAJAS = 16;

    void ConstruirControles();
    void Form_Load();
    void Form_Activate();
    void Cmd_Click(int intIndice);
    void Chk_Click(int intIndice, bool booMarcado);
    void Txt_Change(int intIndice);
    void Txt_LostFocus(int intIndice);
    void Importar();

    void MEM_PAN(const Plataforma::Coleccion& p_Datos);
    void PAN_MEM(Plataforma::Coleccion& p_Datos, bool p_booSinMarca);
    void Calcular(Plataforma::Coleccion& p_Datos, bool p_booSinMarca);

    bool booCargando = false;
    bool booModificado = false;
    bool booActivado = false;
    bool m_booCargado = false;
    bool m_booCerrando = false;
    std::unique_ptr<clsDeclaracion> m_Declaracion;

    std::array<ctlTextBox*, intCAJAS> txt{};
    std::array<QLabel*, intCAJAS> lbl{};
    std::array<QCheckBox*, 2> chk{};
    std::array<QPushButton*, 3> cmd{};
};

} // namespace PAZ83
