#pragma once
// The main window of a document: its parts, each with a "..." button opening its window, enabled
// in the order the document is built; the stored-documents list, the print button and exit.
// F_REQUER (a reply) and F_RECTIF (a rectification letter) build header, persons, then the two
// texts; F_RECURSO (an appeal) persons, identification, then the texts and the suspension
// request. The window stores the two texts itself and decides whether the next store of the
// document inserts its row or updates it.
#include "Coleccion.h"
#include "VentanaDA.h"

#include <array>

class QPushButton;

namespace DAZJ05 {

class clsDocumentoDA;
class clsRecurso;
class clsRectificacion;
class clsRequerimiento;

class F_DOCUMENTO : public VentanaDA {
    Q_OBJECT
public:
    enum class Tipo { Requerimiento, Rectificacion, Recurso };

    QString strModelo;
    // Written by the stored-documents list with the document the user picked.
    int32_t lngSecuencia = 0;

    // The person collections the opener pre-filled; the window keeps references to them.
    void PasarContribuyente(Plataforma::Coleccion& p_colDatos);
    void PasarRepresentante(Plataforma::Coleccion& p_colDatos);

    // The next store of the document inserts its row.
    bool booNuevoDocumento() const { return m_booNuevo; }
    // The button of that index.
    QPushButton* cmd(int intIndice) const;
    // What the list's choice does once it has closed: a picked document (lngSecuencia > 0)
    // becomes the one edited, every part enabled and every later store an update.
    void AplicarDocumentoElegido();

protected:
    F_DOCUMENTO(clsEjecucion& p_Ejecucion, Tipo tipo, clsDocumentoDA& objDocumento, QWidget* parent);
    void Form_Load() override;

private:
    struct Parte {
        int boton;
        const char* etiqueta;
    };
    void cmd_Click(int intIndice);
    void Habilitar(std::initializer_list<int> botones);
    // The focus on the first open part after the one just done, else on exit.
    void SiguienteParte(int intHecha);
    // A header window of that F_CABECERA::Tipo over the document; true when it stored the part.
    bool booCabecera(int intTipo);
    void AbrirCabecera();
    void AbrirPersonas();
    void AbrirIdentificacion();
    void AbrirSuspension();
    void Texto(bool booAlegacion);
    QString RecuperarTexto(bool booAlegacion);
    void GuardarTexto(bool booAlegacion, const QString& strTexto);
    // The stored-documents list of the window's kind, then the document picked applied.
    void RecuperarDatos();

    Tipo m_tipo;
    clsDocumentoDA& m_objDocumento;
    Plataforma::Coleccion m_colVaciaCon, m_colVaciaRep;
    Plataforma::Coleccion* m_colContribuyente = &m_colVaciaCon;
    Plataforma::Coleccion* m_colRepresentante = &m_colVaciaRep;
    bool m_booNuevo = true;
    std::array<QPushButton*, 8> m_cmd{};
    int m_intListar = 6, m_intImprimir = 4, m_intSalir = 5;
};

class F_REQUER : public F_DOCUMENTO {
    Q_OBJECT
public:
    F_REQUER(clsEjecucion& p_Ejecucion, clsRequerimiento& p_objReq, QWidget* parent = nullptr);
};

class F_RECTIF : public F_DOCUMENTO {
    Q_OBJECT
public:
    F_RECTIF(clsEjecucion& p_Ejecucion, clsRectificacion& p_objRec, QWidget* parent = nullptr);
};

class F_RECURSO : public F_DOCUMENTO {
    Q_OBJECT
public:
    F_RECURSO(clsEjecucion& p_Ejecucion, clsRecurso& p_objRecurso, QWidget* parent = nullptr);
    void PasarRecurrente(Plataforma::Coleccion& p_colDatos) { PasarContribuyente(p_colDatos); }
};

} // namespace DAZJ05
