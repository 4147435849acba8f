#pragma once
// The one service for message boxes, questions and file dialogs.
// Programs use Qt's boxes; tests install DialogosGuion, which records every box and
// answers from a queue; headless runs (no user) write each box to standard error and
// take the safe answer (Cancel, No).
#include "ServicioReemplazable.h"

#include <cstdint>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace Plataforma {

enum class IconoDialogo { Ninguno, Informacion, Exclamacion, Pregunta, Critico };
enum class BotonesDialogo {
    Aceptar,
    AceptarCancelar,
    SiNo,
    SiNoCancelar,
    ReintentarCancelar,
    AbortarReintentarIgnorar
};
enum class RespuestaDialogo { Aceptar, Cancelar, Si, No, Reintentar, Abortar, Ignorar };

// One box as shown (or as recorded by the scripted double).
struct CajaDialogo {
    QString strTitulo;
    QString strTexto;
    IconoDialogo icono = IconoDialogo::Ninguno;
    BotonesDialogo botones = BotonesDialogo::Aceptar;
};

// A file dialog request. strFiltro uses Qt's filter syntax ("Texto (*.txt);;Todos (*)")
// or the system's ("Texto (*.txt)|*.txt|Todos|*.*"); the Qt service understands both.
struct PeticionFichero {
    QString strTitulo;
    QString strCarpetaInicial;
    QString strNombreInicial;
    QString strFiltro;
    // The filter entry chosen when the dialog opens, from 1 (0: the first).
    int intIndiceFiltro = 0;
};

// A request for one line of text (an input box).
struct PeticionTexto {
    QString strTitulo;
    QString strTexto; // the prompt
    QString strValorInicial;
};

class IDialogos {
public:
    virtual ~IDialogos() = default;
    virtual RespuestaDialogo Mostrar(const CajaDialogo& caja) = 0;
    // An empty result means the user cancelled.
    virtual QString AbrirFichero(const PeticionFichero& peticion) = 0;
    virtual QString GuardarFichero(const PeticionFichero& peticion) = 0;
    virtual QString ElegirCarpeta(const PeticionFichero& peticion) = 0;
    // The text typed; the empty text when the user cancelled (as an input box does).
    virtual QString PedirTexto(const PeticionTexto& peticion) {
        (void)peticion;
        return {};
    }
};

// Qt's QMessageBox / QFileDialog; a folder is chosen in the program's own DialogoCarpeta.
// A box without a title of its own takes the program's name, as the system's boxes do;
// the first button is the default one (Enter).
class DialogosQt : public IDialogos {
public:
    RespuestaDialogo Mostrar(const CajaDialogo& caja) override;
    QString AbrirFichero(const PeticionFichero& peticion) override;
    QString GuardarFichero(const PeticionFichero& peticion) override;
    QString ElegirCarpeta(const PeticionFichero& peticion) override;
    QString PedirTexto(const PeticionTexto& peticion) override;
    // A filter in the system's syntax (description|patterns|…, "*.*" for all files)
    // turned into Qt's; a filter without "|" is returned as it stands.
    static QString FiltroQt(const QString& strFiltro);
    // The entry of a Qt filter at that position (from 1; out of range: the first).
    static QString EntradaFiltroQt(const QString& strFiltroQt, int intIndice);

private:
    // The toolkit's file dialog with every text in the dialogs' language; empty when cancelled.
    QString DialogoFichero(const QString& strTitulo, const QString& strRuta, const QString& strFiltro,
                           const QString& strFiltroElegido, bool booGuardar);
};

// No user: each box goes to standard error and the safe answer is taken.
class DialogosSinUsuario : public IDialogos {
public:
    RespuestaDialogo Mostrar(const CajaDialogo& caja) override;
    QString AbrirFichero(const PeticionFichero& peticion) override;
    QString GuardarFichero(const PeticionFichero& peticion) override;
    QString ElegirCarpeta(const PeticionFichero& peticion) override;
    QString PedirTexto(const PeticionTexto& peticion) override;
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
    QString PedirTexto(const PeticionTexto& peticion) override;

    void EncolarRespuesta(RespuestaDialogo respuesta) { m_respuestas.push_back(respuesta); }
    void EncolarFichero(const QString& ruta) { m_ficheros.push_back(ruta); }
    void EncolarTexto(const QString& texto) { m_textos.push_back(texto); }
    // Answers not yet taken (a test may check that every scripted answer was used).
    std::size_t RespuestasPendientes() const {
        return m_respuestas.size() + m_ficheros.size() + m_textos.size();
    }

    std::vector<CajaDialogo> cajas;             // every box shown, in order
    std::vector<PeticionFichero> peticiones;    // every file/folder request, in order
    std::vector<PeticionTexto> peticionesTexto; // every input box, in order

private:
    std::deque<RespuestaDialogo> m_respuestas;
    std::deque<QString> m_ficheros;
    std::deque<QString> m_textos;
};

// The service in force for this process. Defaults to DialogosQt when there is a user
// (booHayUsuario: a QApplication with a real screen, and the no-user switch off), else
// (no application, a QCoreApplication, the offscreen or minimal platform, a program run
// without a user) DialogosSinUsuario.
IDialogos& Dialogos();
// Replaces the service (tests, headless runs; empty: back to the default); returns the
// one installed before, empty when the default was in force.
std::unique_ptr<IDialogos> EstablecerDialogos(std::unique_ptr<IDialogos> servicio);

// Scoped installation of a scripted double, for tests.
class GuionDialogosActivo : public GuionActivo<IDialogos, DialogosGuion, EstablecerDialogos> {};

// The language of the boxes' buttons ("C" Spanish, the default, or "E" Basque; any other text is
// Spanish), set by a program when it knows its user's language and whenever that changes.
void EstablecerIdiomaDialogos(const QString& strIdioma);
QString strIdiomaDialogos();
// The one of a text's two forms in the language of the boxes: Basque in a Basque run, else Spanish.
QString strEnIdioma(const QString& strEspañol, const QString& strEuskera);
// The caption of a box's button in the language of the boxes ("&Sí", "Aceptar", "&Bai", "Onartu"…).
QString strTextoBoton(RespuestaDialogo boton);
// The width in pixels a window needs for the window manager to draw its title whole in the frame,
// beside its icon and buttons; never more than nine tenths of the screen. A window of a fixed
// width below it is widened, so that its title is not cut.
int intAnchoParaTitulo(const QString& strTitulo);
// Boxes shown so far in this process, by any service: a memo of work that showed none can tell
// it from work that showed one, and keep only what repeats no message when reused.
uint64_t lngCajasMostradas();

// VB-style shortcuts over the service in force.
RespuestaDialogo MsgBox(const QString& strTexto, BotonesDialogo botones = BotonesDialogo::Aceptar,
                        IconoDialogo icono = IconoDialogo::Ninguno, const QString& strTitulo = QString());
QString InputBox(const QString& strTexto, const QString& strTitulo = QString(),
                 const QString& strValorInicial = QString());

} // namespace Plataforma
