/*
 * Runs the main window of a document as a set of numbered buttons, each opening a modal window for
 * one part. Accepting a part opens the buttons that follow it and moves the focus on, so a new
 * document is built in order, while one picked from the list opens them together. The parts share
 * m_objDocumento, which loads and stores the data, and m_booNuevo, which tells them whether the
 * document is still unsaved. The opener hands in the people's collections before the window is
 * used.
 */
#include "F_DOCUMENTO.h"

#include "ImpresionDocumento.h"

#include "F_ALEG_DOCU.h"
#include "F_CABECERA.h"
#include "F_LISTA.h"
#include "F_PERSONAS.h"
#include "F_SOL_SUSPENSION.h"
#include "ImpresionDocumento.h"
#include "clsRecurso.h"
#include "clsRectificacion.h"
#include "clsRequerimiento.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;

namespace {
// This name becomes the window's identity: Form_Load passes objectName() to InicializarPantalla to
// set up the screen.
const char* strNombre(F_DOCUMENTO::Tipo t) {
    return t == F_DOCUMENTO::Tipo::Requerimiento   ? "F_REQUER"
           : t == F_DOCUMENTO::Tipo::Rectificacion ? "F_RECTIF"
                                                   : "F_RECURSO";
}
} // namespace

F_DOCUMENTO::F_DOCUMENTO(clsEjecucion& p_Ejecucion, Tipo tipo, clsDocumentoDA& objDocumento, QWidget* parent)
    : VentanaDA(p_Ejecucion, QString::fromLatin1(strNombre(tipo)), 5175, 3135, true, parent), m_tipo(tipo),
      m_objDocumento(objDocumento) {
    QGroupBox* fra = Marco(this, QStringLiteral("fra"), -1, 120, 0, 4935, 2535);
    // Each part carries its button number, which is also its index in m_cmd and the number
    // cmd_Click receives. Rows are 360 apart: in an appeal they start at 360, so part 4 stands at
    // 360 + 4 * 360 = 1800.
    std::vector<Parte> partes;
    int32_t lngPrimera = 480;
    if (tipo == Tipo::Recurso) {
        setWindowTitle(QString::fromUtf8("Recurso de Reposición_"));
        partes = {{0, "Recurrente y Representante_"},
                  {1, "Identificación_"},
                  {2, "Alegaciones_"},
                  {3, "Documentación_"},
                  {4, "Solicitud de suspensión_"}};
        lngPrimera = 360;
        // An appeal has a fifth part at number 4, so its print, exit and list buttons take 5, 6
        // and 7. The other kinds keep the members' initial numbers.
        m_intListar = 7;
        m_intImprimir = 5;
        m_intSalir = 6;
    } else {
        setWindowTitle(tipo == Tipo::Requerimiento ? QString::fromUtf8("Contestación a Requerimiento_")
                                                   : QString::fromUtf8("Escrito de Rectificación_"));
        partes = {{0, "Datos Requerimiento_"},
                  {1, "Contribuyente y Representante_"},
                  {2, "Alegaciones_"},
                  {3, "Documentación_"}};
    }
    int32_t y = lngPrimera;
    for (const Parte& p : partes) {
        QPushButton* b = Boton(fra, QStringLiteral("cmd"), p.boton, QStringLiteral("..."), 360, y, 295, 295);
        QLabel* l = Etiqueta(fra, QStringLiteral("lbl"), p.boton, QString::fromUtf8(p.etiqueta), 840, y + 60,
                             tipo == Tipo::Recurso && p.boton == 1 ? 2895 : 2415, 255);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The button shows only dots; as its buddy, the label can pass a keyboard mnemonic on to
        // it.
        l->setBuddy(b);
        m_cmd[static_cast<size_t>(p.boton)] = b;
        y += 360;
    }
    m_cmd[static_cast<size_t>(m_intListar)] =
        BotonImagen(this, QStringLiteral("cmd"), m_intListar, QStringLiteral("DOCUMENTOS.XPM"),
                    QStringLiteral("Documentos grabados"), 240, 2640, 435, 405);
    m_cmd[static_cast<size_t>(m_intImprimir)] =
        BotonImagen(this, QStringLiteral("cmd"), m_intImprimir, QStringLiteral("IMPRIMIR.XPM"),
                    QStringLiteral("Imprimir"), 840, 2640, 435, 405);
    m_cmd[static_cast<size_t>(m_intSalir)] =
        Boton(this, QStringLiteral("cmd"), m_intSalir, QStringLiteral("Salir_"), 3840, 2640, 1095, 405);
    for (size_t i = 0; i < m_cmd.size(); ++i)
        if (m_cmd[i])
            connect(m_cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(static_cast<int>(i)); });
}

QPushButton* F_DOCUMENTO::cmd(int intIndice) const {
    // A number out of range gives null, as does one within range that this kind of document has no
    // button for.
    return intIndice >= 0 && intIndice < static_cast<int>(m_cmd.size())
               ? m_cmd[static_cast<size_t>(intIndice)]
               : nullptr;
}

void F_DOCUMENTO::PasarContribuyente(Coleccion& p_colDatos) {
    Protegido(m_tipo == Tipo::Recurso ? QStringLiteral("Pasar recurrente")
                                      : QStringLiteral("Pasar contribuyente"),
              [&] { m_colContribuyente = &p_colDatos; });
}

void F_DOCUMENTO::PasarRepresentante(Coleccion& p_colDatos) {
    Protegido(QStringLiteral("Pasar representante"), [&] { m_colRepresentante = &p_colDatos; });
}

void F_DOCUMENTO::Form_Load() {
    Protegido(QStringLiteral("Form_Load"), [&] { InicializarPantalla(objectName(), false); });
    // The picture buttons speak the window's language.
    const bool e = booVasco();
    m_cmd[static_cast<size_t>(m_intListar)]->setToolTip(e ? QStringLiteral("Grabatutako agiriak")
                                                          : QStringLiteral("Documentos grabados"));
    m_cmd[static_cast<size_t>(m_intImprimir)]->setToolTip(e ? QStringLiteral("Inprimatu")
                                                            : QStringLiteral("Imprimir"));
    // A picture button has no text to be read aloud, so its tooltip serves as the accessible name.
    // This must follow the setting of the tooltips, or the name would keep the earlier language.
    for (QPushButton* b : m_cmd)
        if (b) b->setAccessibleName(b->toolTip().isEmpty() ? b->text() : b->toolTip());
    // A document starts with part 0, the list and exit available. In an appeal the range 1 to 5
    // covers the remaining parts and the print button.
    const int intUltima = m_tipo == Tipo::Recurso ? 5 : 4;
    for (int i = 1; i <= intUltima; ++i)
        m_cmd[static_cast<size_t>(i)]->setEnabled(false);
    m_cmd[0]->setFocus();
}

// Buttons are only ever opened here, not closed. Each number must belong to a button of this kind
// of document, because the pointer is used without a check.
void F_DOCUMENTO::Habilitar(std::initializer_list<int> botones) {
    for (int i : botones)
        m_cmd[static_cast<size_t>(i)]->setEnabled(true);
}

void F_DOCUMENTO::SiguienteParte(int intHecha) {
    // The keyboard goes on where the building goes on: the next part that is open, else exit.
    const int intUltima = m_tipo == Tipo::Recurso ? 4 : 3;
    // In an appeal with part 1 just accepted, parts 2 to 4 are open and the focus goes to 2. After
    // the last part the loop finds nothing and the focus goes to exit.
    for (int i = intHecha + 1; i <= intUltima; ++i)
        if (m_cmd[static_cast<size_t>(i)]->isEnabled()) {
            m_cmd[static_cast<size_t>(i)]->setFocus();
            return;
        }
    m_cmd[static_cast<size_t>(m_intSalir)]->setFocus();
}

void F_DOCUMENTO::cmd_Click(int intIndice) {
    Protegido(QStringLiteral("cmd_Click"), [&] {
        // List, exit and print are tested before the parts because their numbers depend on the
        // kind of document, and a number that means a part in one kind may be one of these buttons
        // in another.
        if (intIndice == m_intListar) {
            RecuperarDatos();
            return;
        }
        if (intIndice == m_intSalir) {
            reject();
            return;
        }
        if (intIndice == m_intImprimir) {
            // The printing object lives for this one call and takes the window's current title and
            // language.
            clsImpresionDocumento(m_run, m_objDocumento, strIdioma, windowTitle()).Imprimir();
            return;
        }
        if (intIndice == m_intListar) return;
        // The two texts are parts 2 and 3 of every document; the others differ by kind.
        const bool booRecurso = m_tipo == Tipo::Recurso;
        if (intIndice == 2 || intIndice == 3)
            Texto(intIndice == 2);
        else if (intIndice == 0)
            booRecurso ? AbrirPersonas() : AbrirCabecera();
        else if (intIndice == 1)
            booRecurso ? AbrirIdentificacion() : AbrirPersonas();
        else if (intIndice == 4 && booRecurso)
            AbrirSuspension();
    });
}

// intTipo must be the number of an F_CABECERA::Tipo, as it is cast straight back. The window gets
// its language, model and document before exec, since it loads from them.
bool F_DOCUMENTO::booCabecera(int intTipo) {
    F_CABECERA f(m_run, static_cast<F_CABECERA::Tipo>(intTipo), this);
    f.strIdioma = strIdioma;
    f.booAlta = m_booNuevo;
    f.strModelo = strModelo;
    f.PasarClase(m_objDocumento);
    f.exec();
    // Acceptance means the header has been stored, so the parts opened later receive booAlta as
    // false. After a cancel the document stays as new as it was.
    if (f.booAceptar) m_booNuevo = false;
    return f.booAceptar;
}

void F_DOCUMENTO::AbrirCabecera() {
    if (booCabecera(static_cast<int>(m_tipo == Tipo::Requerimiento ? F_CABECERA::Tipo::Requerimiento
                                                                   : F_CABECERA::Tipo::Rectificacion))) {
        Habilitar({1});
        SiguienteParte(0);
    }
}

void F_DOCUMENTO::AbrirPersonas() {
    F_PERSONAS f(m_run, this);
    f.strIdioma = strIdioma;
    f.booAlta = m_booNuevo;
    f.PasarClase(m_objDocumento, m_tipo == Tipo::Requerimiento   ? QStringLiteral("REQUERIMIENTO")
                                 : m_tipo == Tipo::Rectificacion ? QStringLiteral("RECTIFICACION")
                                                                 : QStringLiteral("RECURSO"));
    f.colRecurrente = m_colContribuyente;
    f.colRepresentante = m_colRepresentante;
    f.exec();
    if (!f.booAceptar) return;
    // In an appeal the people are part 0 and so the first thing stored, which is why the new mark
    // is cleared here. In the other kinds part 1 becomes available after the header or a pick from
    // the list, and both have cleared it already.
    if (m_tipo == Tipo::Recurso) {
        m_booNuevo = false;
        Habilitar({1});
        SiguienteParte(0);
    } else {
        Habilitar({2, 3, 4});
        SiguienteParte(1);
    }
}

void F_DOCUMENTO::AbrirIdentificacion() {
    if (booCabecera(static_cast<int>(F_CABECERA::Tipo::Identificacion))) {
        // An appeal can be printed only from this point on: button 5 is opened together with the
        // remaining parts once the act has been identified, or when a stored document is picked.
        Habilitar({2, 3, 4, 5});
        SiguienteParte(1);
    }
}

void F_DOCUMENTO::AbrirSuspension() {
    F_SOL_SUSPENSION f(m_run, this);
    f.strIdioma = strIdioma;
    f.booAlta = m_booNuevo;
    f.PasarClase(m_objDocumento);
    f.exec();
    if (!f.booAceptar) return;
    m_booNuevo = false;
    SiguienteParte(4);
}

void F_DOCUMENTO::Texto(bool booAlegacion) {
    F_ALEG_DOCU f(m_run, this);
    f.booAlegacion = booAlegacion;
    f.booDocumentacion = !booAlegacion;
    f.strIdioma = strIdioma;
    // The text is read from the store each time the window opens, not kept here, so a cancel has
    // nothing to undo.
    f.strTexto = RecuperarTexto(booAlegacion);
    f.exec();
    if (!f.booAceptar) return;
    GuardarTexto(booAlegacion, f.strTexto);
    SiguienteParte(booAlegacion ? 2 : 3);
}

namespace {
// Where a text lives: the key of its record, the property within the record, and the connection
// name under which booMEM_BAS stores it.
struct Textos {
    QString strObjeto, strPropiedad, strConexion;
};
Textos TextosDe(F_DOCUMENTO::Tipo t, bool booAleg) {
    switch (t) {
    case F_DOCUMENTO::Tipo::Requerimiento:
        return {QStringLiteral("CONTESTACION"),
                booAleg ? QStringLiteral("CONT_CON_ALEG") : QStringLiteral("CONT_CON_DOC"),
                booAleg ? QStringLiteral("REQ_ALEGACION") : QStringLiteral("REQ_DOCUMENTACION")};
    case F_DOCUMENTO::Tipo::Rectificacion:
        return {QStringLiteral("RECTIFICACION"),
                booAleg ? QStringLiteral("RECT_CON_ALEG") : QStringLiteral("RECT_CON_DOC"),
                booAleg ? QStringLiteral("REC_ALEGACION") : QStringLiteral("REC_DOCUMENTACION")};
    // The appeal is the default branch, so a kind added to Tipo without its own case would use the
    // appeal's names.
    default:
        return {QStringLiteral("RECURSO"),
                booAleg ? QStringLiteral("RECU_ALEGACION") : QStringLiteral("RECU_DOC"),
                booAleg ? QStringLiteral("RECURSO_ALEGACION") : QStringLiteral("RECURSO_DOCUMENTACION")};
    }
}
} // namespace

QString F_DOCUMENTO::RecuperarTexto(bool booAlegacion) {
    QString strTexto;
    Protegido(QStringLiteral("Guardar Texto"), [&] {
        const Textos t = TextosDe(m_tipo, booAlegacion);
        Coleccion valores;
        // Finding the document in the store proves it is no longer new, so a later save of the
        // text is not treated as a first one.
        if (m_objDocumento.booBAS_MEM(m_run, valores)) m_booNuevo = false;
        // With no record under this key the text stays empty and the box opens blank.
        if (const auto rec = valores.Item(t.strObjeto).colValor())
            m_run.goGestorObjetos->RecuperarValor(t.strObjeto, t.strPropiedad, strTexto, *rec);
    });
    return strTexto;
}

void F_DOCUMENTO::GuardarTexto(bool booAlegacion, const QString& strTexto) {
    Protegido(QStringLiteral("Guardar Texto"), [&] {
        const Textos t = TextosDe(m_tipo, booAlegacion);
        // The text is put into a freshly prepared record, not the one it was read from. The
        // connection name passed to booMEM_BAS tells the allegations apart from the documentation.
        auto rec = Coleccion::Nueva();
        m_objDocumento.booNuevo(m_run, *rec);
        Coleccion valores;
        valores.booAgregar(Variante(rec), t.strObjeto);
        m_run.goGestorObjetos->AsignarValor(t.strObjeto, t.strPropiedad, Variante(strTexto), *rec);
        // The new mark is dropped only when storing succeeds, so after a failure the next attempt
        // is still made as a new document.
        if (m_objDocumento.booMEM_BAS(m_run, valores, strIdioma, t.strConexion, m_booNuevo, false))
            m_booNuevo = false;
    });
}

void F_DOCUMENTO::AplicarDocumentoElegido() {
    Protegido(QStringLiteral("Recuperar Datos"), [&] {
        // A sequence of 0 or less means that no document has been picked, and the window stays as
        // it was.
        if (lngSecuencia <= 0) return;
        // From here on the parts work on the picked document: the shared object carries its
        // sequence, and the buttons open together because its parts need not be filled in again in
        // order.
        m_objDocumento.lngSecuencia = lngSecuencia;
        m_objDocumento.booPrimeraVez = false;
        m_booNuevo = false;
        if (m_tipo == Tipo::Recurso)
            Habilitar({1, 2, 3, 4, 5});
        else
            Habilitar({1, 2, 3, 4});
    });
}

void F_DOCUMENTO::RecuperarDatos() {
    Protegido(QStringLiteral("Recuperar Datos"), [&] {
        F_LISTA f(m_run, this);
        f.strIdioma = strIdioma;
        f.booRequerimiento = m_tipo == Tipo::Requerimiento;
        f.booRectificacion = m_tipo == Tipo::Rectificacion;
        f.booRecurso = m_tipo == Tipo::Recurso;
        // An empty taxpayer collection gives the list window an empty NIF; the item is not looked
        // up in that case.
        f.strNif = m_colContribuyente->Count() > 0 ? m_colContribuyente->Item(QStringLiteral("NIF")).strCStr()
                                                   : QString();
        // The list window gets a way back to this one; the pick is then read from lngSecuencia
        // once exec has returned.
        f.frmOrigen = this;
        f.exec();
    });
    // A cancelled pick keeps the last one, which is applied again.
    AplicarDocumentoElegido();
}

// The three derived windows fix the kind and demand the matching document class, so a caller
// cannot combine a reply's window with an appeal's document. The base keeps the document by
// reference, so it must outlive the window.
F_REQUER::F_REQUER(clsEjecucion& p_Ejecucion, clsRequerimiento& p_objReq, QWidget* parent)
    : F_DOCUMENTO(p_Ejecucion, Tipo::Requerimiento, p_objReq, parent) {}

F_RECTIF::F_RECTIF(clsEjecucion& p_Ejecucion, clsRectificacion& p_objRec, QWidget* parent)
    : F_DOCUMENTO(p_Ejecucion, Tipo::Rectificacion, p_objRec, parent) {}

F_RECURSO::F_RECURSO(clsEjecucion& p_Ejecucion, clsRecurso& p_objRecurso, QWidget* parent)
    : F_DOCUMENTO(p_Ejecucion, Tipo::Recurso, p_objRecurso, parent) {}

} // namespace DAZJ05
