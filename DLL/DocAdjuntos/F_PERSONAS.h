#pragma once
// The persons of a document: the taxpayer (in an appeal, the appellant, with a bank account) and
// an optional representative. Filled from the opener's pre-fill while the document's persons were
// never stored, else from the stored document; on accept validated, the two persons stored, then
// the document's persons part. The taxpayer's NIF stays locked only when the opener fixed a valid
// one: an empty or wrong pre-filled NIF can still be corrected. A NIF of a person stored before
// (handed in, or typed and left) shows that person's stored row in every box.
#include "Coleccion.h"
#include "VentanaDA.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace DAZJ05 {

class clsDocumentoDA;

class F_PERSONAS : public VentanaDA {
    Q_OBJECT
public:
    // The inner area's height, and what a document without a bank row gives up of it.
    static constexpr int32_t lngALTO = 5760;
    static constexpr int32_t lngFILA_BANCO = 450;

    explicit F_PERSONAS(clsEjecucion& p_Ejecucion, QWidget* parent = nullptr);

    bool booAlta = false;
    // Read only; empty collections when the opener pre-filled nobody.
    const Plataforma::Coleccion* colRecurrente = nullptr;
    const Plataforma::Coleccion* colRepresentante = nullptr;

    // "REQUERIMIENTO", "RECTIFICACION" or "RECURSO"; any other kind text changes nothing.
    void PasarClase(clsDocumentoDA& objClase, const QString& strTipo);

protected:
    void Form_Load() override;

private:
    struct Tipo {
        QString strObjeto, strPantalla, strPrefijoCon, strPrefijoRep, strConexionCon, strConexionRep,
            strConexionDoc;
        bool booBanco = false;
    };
    void MEM_PAN();
    void CargarDatosPersona(bool booRepresentante);
    void MostrarValor(const QString& strPropiedad, const QString& strValor);
    void MostrarPersonaGuardada(bool booRepresentante);
    void PAN_MEM(Plataforma::Coleccion& colValores);
    void txt_LostFocus(int intIndice);
    void cmd_Click(int intIndice);
    bool booGuardarPersonas(Plataforma::Coleccion& colValores);
    bool booNifBloqueado() const;

    clsDocumentoDA* m_objDocumento = nullptr;
    Tipo m_tipo;
    bool m_booTipo = false;
    const Plataforma::Coleccion m_colVacia;
    std::array<PAZ83::ctlTextBox*, 28> m_txt{};
    std::array<QGroupBox*, 3> m_fra{};
    std::array<QPushButton*, 2> m_cmd{};
    QLabel* m_lblBanco = nullptr;
    // The NIF of each person (taxpayer, representative) last looked up: a NIF left unchanged
    // fills nothing again.
    std::array<QString, 2> m_strNifMirado;
    // The NIF of each person whose stored row the boxes show (empty while they show none).
    std::array<QString, 2> m_strNifMostrado;
};

} // namespace DAZJ05
