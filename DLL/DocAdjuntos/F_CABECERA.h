#pragma once
// The header windows of the documents: F_CAB_REQ (a reply: organ, request number, concept, year,
// period), F_CAB_REC (a rectification letter: organ, concept, year, period) and F_IDENTIFICACION
// (the act an appeal is lodged against: its kind, organ, liquidation or file number, concept,
// year, period, amount). The bound fields go through the screen definition; the three lists
// (concept, year, period) depend on one another and on the model and are the window's own: the
// years and periods are read from MOD_EJ_PER and LISTA_PERIODOS with every value bound.
#include "Coleccion.h"
#include "VentanaDA.h"

#include <array>

class QComboBox;

namespace DAZJ05 {

class clsDocumentoDA;

class F_CABECERA : public VentanaDA {
    Q_OBJECT
public:
    enum class Tipo { Requerimiento, Rectificacion, Identificacion };

    F_CABECERA(clsEjecucion& p_Ejecucion, Tipo tipo, QWidget* parent = nullptr);

    QString strModelo;
    bool booAlta = false;
    void PasarClase(clsDocumentoDA& objDocumento);

    // What the lists remember: the concept text, the year and the period code (its ORDEN).
    const QString& strConcepto() const { return m_strConcepto; }
    const QString& strEjercicio() const { return m_strEjercicio; }
    const QString& strPeriodo() const { return m_strPeriodo; }

protected:
    void Form_Load() override;

private:
    QString strModeloListas() const;
    void PAN_MEM(Plataforma::Coleccion& colValores);
    void MEM_PAN(Plataforma::Coleccion& colValores);
    void MostrarValor(const QString& strPropiedad, const QString& strTexto);
    void CargarListaConceptos();
    void CargarListaEjercicios();
    void CargarListaPeriodos();
    void MostrarValoresCombo();
    bool booCoincideConcepto(const QString& strEntrada) const;
    // Selects the entry and runs the pick's handling, as a pick by the user does.
    void Seleccionar(int intLista, int intEntrada);
    void cbo_Click(int intLista);
    void txt_LostFocus();
    void cmd_Click(int intIndice);

    Tipo m_tipo;
    QString m_strPantalla, m_strObjeto, m_strPrefijo, m_strConexion, m_strTituloMemPan;
    clsDocumentoDA* m_objDocumento = nullptr;
    QString m_strConcepto, m_strEjercicio, m_strPeriodo;
    std::array<QComboBox*, 3> m_cbo{};
};

} // namespace DAZJ05
