#pragma once
// The one service for message boxes, questions and file dialogs.
// Programs use Qt's boxes; tests install DialogosGuion, which records every box and
// answers from a queue; headless runs (no user) write each box to standard error and
// take the safe answer (Cancel, No).
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

namespace Plataforma {

enum class IconoDialogo { Ninguno, Informacion, Exclamacion, Pregunta, Critico };
enum class BotonesDialogo { Aceptar, AceptarCancelar, SiNo, SiNoCancelar, ReintentarCancelar, AbortarReintentarIgnorar };
enum class RespuestaDialogo { Aceptar, Cancelar, Si, No, Reintentar, Abortar, Ignorar };

// One box as shown (or as recorded by the scripted double).
struct CajaDialogo {
    QString strTitulo;
    QString strTexto;
    IconoDialogo icono = IconoDialogo::Ninguno;
    BotonesDialogo botones = BotonesDialogo::Aceptar;
};

// A file dialog request. strFiltro uses Qt's filter syntax ("Texto (*.txt);;Todos (*)").
struct PeticionFichero {
    QString strTitulo;
    QString strCarpetaInicial;
    QString strNombreInicial;
    QString strFiltro;
};

class IDialogos {
public:
    virtual ~IDialogos() = default;
    virtual RespuestaDialogo Mostrar(const CajaDialogo& caja) = 0;
    // An empty result means the user cancelled.
    virtual QString AbrirFichero(const PeticionFichero& peticion) = 0;
    virtual QString GuardarFichero(const PeticionFichero& peticion) = 0;
    virtual QString ElegirCarpeta(const PeticionFichero& peticion) = 0;
};

// Qt's QMessageBox / QFileDialog.
class DialogosQt : public IDialogos {
public:
    RespuestaDialogo Mostrar(const CajaDialogo& caja) override;
    QString AbrirFichero(const PeticionFichero& peticion) override;
    QString GuardarFichero(const PeticionFichero& peticion) override;
    QString ElegirCarpeta(const PeticionFichero& peticion) override;
};

// No user: each box goes to standard error and the safe answer is taken.
class DialogosSinUsuario : public IDialogos {
public:
    RespuestaDialogo Mostrar(const CajaDialogo& caja) override;
    QString AbrirFichero(const PeticionFichero& peticion) override;
    QString GuardarFichero(const PeticionFichero& peticion) override;
    QString ElegirCarpeta(const PeticionFichero& peticion) override;
    // The safe answer for a set of buttons: Cancel, No, or the only button.
    static RespuestaDialogo RespuestaSegura(BotonesDialogo botones);
};

// Test double: records every box and request; answers from queues. With an empty
// queue a box gets the safe answer and a file request gets an empty path (cancel).
class DialogosGuion : public IDialogos {
public:
    RespuestaDialogo Mostrar(const CajaDialogo& caja) override;
    QString AbrirFichero(const PeticionFichero& peticion) override;
    QString GuardarFichero(const PeticionFichero& peticion) override;
    QString ElegirCarpeta(const PeticionFichero& peticion) override;

    void EncolarRespuesta(RespuestaDialogo respuesta) { m_respuestas.push_back(respuesta); }
    void EncolarFichero(const QString& ruta) { m_ficheros.push_back(ruta); }

    std::vector<CajaDialogo> cajas;                 // every box shown, in order
    std::vector<PeticionFichero> peticiones;        // every file/folder request, in order

private:
    std::deque<RespuestaDialogo> m_respuestas;
    std::deque<QString> m_ficheros;
};

// The service in force for this process. Defaults to DialogosQt when a QApplication
// with a GUI exists, else DialogosSinUsuario.
IDialogos& Dialogos();
// Replaces the service (tests, headless runs); returns the one it replaces.
std::unique_ptr<IDialogos> EstablecerDialogos(std::unique_ptr<IDialogos> servicio);

// Scoped installation of a scripted double, for tests.
class GuionDialogosActivo {
public:
    GuionDialogosActivo();
    ~GuionDialogosActivo();
    GuionDialogosActivo(const GuionDialogosActivo&) = delete;
    GuionDialogosActivo& operator=(const GuionDialogosActivo&) = delete;
    DialogosGuion& guion() { return *m_guion; }
    DialogosGuion* operator->() { return m_guion; }

private:
    DialogosGuion* m_guion;
    std::unique_ptr<IDialogos> m_anterior;
};

// VB-style shortcuts over the service in force.
RespuestaDialogo MsgBox(const QString& strTexto, BotonesDialogo botones = BotonesDialogo::Aceptar,
                        IconoDialogo icono = IconoDialogo::Ninguno, const QString& strTitulo = QString());

} // namespace Plataforma
