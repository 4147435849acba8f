#pragma once
// The recipient list of one withholder: the withholder's recipient lines in the list control
// (list "LST02_ITEM", filtered on the withholder's NIF), each row with the mark of its recipient
// check (blank passes, "*" incorrect NIF, "@" any other failure), and the commands on them: new,
// change, NIF change, delete, certificates of several workers and exit back to the withholder
// list. Captions come from the screen definition "F_PERCEPTOR_LISTA" in the window's language.
//
//   auto* frm = new F_PERCEPTOR_LISTA;              // opened by Mdi::ListaPerceptores
//   frm->Datos.booAgregar(Variante(retenedor), "RETENEDOR");
//   frm->Datos.booAgregar(Variante(perceptor), "PERCEPTOR");
//   frm->Datos.booAgregar(Variante(declaracion), "DEC_Z83");
//   frm->strIdioma = "E";
//   area->addSubWindow(frm)->showMaximized();
//
// A row's mark is computed only when the row is about to be shown, and at most once per
// recipient code until the list reloads: the marks are cached by "COD_PER".
#include "ClsAlmacenarMarcas.h"
#include "Coleccion.h"

#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QLabel;
class QMdiArea;
class QPushButton;

namespace PAZ83 {

class ctrlLista;
class clsPerceptor;

class F_PERCEPTOR_LISTA : public QWidget {
    Q_OBJECT
public:
    explicit F_PERCEPTOR_LISTA(QWidget* parent = nullptr);
    ~F_PERCEPTOR_LISTA() override;

    // "C" Spanish, "E" Basque.
    QString strIdioma = QStringLiteral("C");
    // "RETENEDOR", "PERCEPTOR" and "DEC_Z83" value records, added by the opener.
    Plataforma::Coleccion Datos;

    // The command buttons (index 0 to 5), as a click runs them.
    void Cmd_Click(int p_intIndex);
    // Whether the command of that index is part of the program yet (the others stay disabled).
    static bool booComandoDisponible(int p_intIndex);

    // Replaces the value under p_strClave of a row by p_varValor at the same position.
    static void SustituirElemento(Plataforma::Coleccion& p_colFila, const Plataforma::Variante& p_varValor,
                                  const QString& p_strClave);

    ctrlLista& grdPerceptores() const { return *m_grdPerceptores; }
    QPushButton* Cmd(int p_intIndex) const;
    QLabel* lblTitulo() const { return m_lblTitulo; }
    QLabel* lblDat(int p_intIndex) const { return p_intIndex == 0 ? m_lblDat0 : m_lblDat1; }
    bool booEnComando() const { return m_booEnComando; }
    const ClsAlmacenarMarcas& Marcas() const { return m_Marcas; }
    // How many times a recipient was loaded and checked for its mark.
    int64_t lngCargasMarcas() const { return m_lngCargasMarcas; }

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    void CrearControles();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void grdPerceptores_BeforePrint();
    void grdPerceptores_BeforeShow(std::shared_ptr<Plataforma::Coleccion>& p_colFila);
    // The mark of one recipient: blank, "*" or "@".
    QString strCalcularMarca(const QString& strNif, const QString& strCodRep, int32_t lngCodPer);
    void CargarListaPerceptores(const std::shared_ptr<Plataforma::Coleccion>& p_colPosicion);

    void Modificar(int intIndice, const QString& strNif, const QString& strCodRep, int32_t lngCodPer);
    void Borrar(const QString& strNif, const QString& strCodRep, int32_t lngCodPer);
    // The certificates of the recipients the user ticks, printed by one certificate run.
    void CertificadosVarios();
    void ModificarNif(const QString& strNif, const QString& strCodRep, int32_t lngCodPer,
                      const QString& strNombre);
    void ListaRetenedores();
    void Informar(const QString& strGrupo, int32_t lngNumero) const;
    std::shared_ptr<Plataforma::Coleccion> Registro(const QString& strObjeto) const;
    QString strRetenedor(const QString& strPropiedad) const;
    QMdiArea* Area() const;

    std::unique_ptr<clsPerceptor> m_Perceptor;
    ClsAlmacenarMarcas m_Marcas;
    int64_t m_lngCargasMarcas = 0;

    bool m_booCargado = false;
    bool m_booEnComando = false;
    bool m_booCerrando = false;

    QFrame* m_Fra = nullptr;
    QLabel* m_imgEscudo = nullptr;
    QLabel* m_lblTitulo = nullptr;
    QLabel* m_lblDat0 = nullptr;
    QLabel* m_lblDat1 = nullptr;
    ctrlLista* m_grdPerceptores = nullptr;
    std::array<QPushButton*, 6> m_Cmd{};
};

} // namespace PAZ83
