/*
 * Builds a dialog with two person frames and moves their data between the boxes and a document
 * object through the screen manager's interface. PasarClase has to run before the form loads: it
 * chooses the object, screen, prefixes and connections that the later steps use, and without it
 * loading and Accept return at once. Loading fills the boxes from the handed-in persons or from
 * the stored document, and leaving a NIF box can then bring in a stored person. Accept reads the
 * boxes into a fresh record, validates it and stores it in steps, closing only when all of them
 * succeed.
 */
#include "F_PERSONAS.h"
#include "Twips.h"

#include "PRINCIPAL.h"
#include "Texto.h"
#include "clsDocumentoDA.h"
#include "clsInterfazPantalla.h"
#include "clsValNIF.h"
#include "ctlTextBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>

namespace DAZJ05 {

using Plataforma::Coleccion;
using Plataforma::Variante;
namespace T = Plataforma::Texto;

namespace {

// One person field: its key, its labels and boxes in the two frames, its place in the frame.
struct Campo {
    const char* clave;
    // The 1 is for the taxpayer's frame, the 2 for the representative's. Labels have one numbering
    // across both frames and boxes another, so no index may be used twice within its kind.
    int lbl1, lbl2;
    const char* texto;
    // Twips inside the frame. The top is that of the box; its label goes 255 higher, so the NIF
    // box at 480 has its label at 225.
    int32_t arriba, izquierda, ancho;
    int txt1, txt2;
    Qt::Alignment alineacion;
};
// The indices do not follow the row order: ESC and PTA take boxes 24 to 27. Together with the bank
// boxes 0 to 3 the table uses up the 28 places of m_txt, so another field needs a larger array.
const Campo CAMPOS[] = {
    {"NIF", 0, 19, "NIF_", 480, 240, 1575, 4, 14, Qt::AlignLeft},
    {"NOM", 1, 18, "Apellidos y nombre_", 480, 1920, 6495, 5, 15, Qt::AlignLeft},
    {"VIA", 2, 17, "Domicilio Fiscal:", 1080, 240, 4095, 6, 16, Qt::AlignLeft},
    {"NUM", 3, 16, "N\u00ba portal_", 1080, 4440, 735, 7, 17, Qt::AlignHCenter},
    {"ESC", 21, 23, "Escalera_", 1080, 5280, 615, 24, 26, Qt::AlignHCenter},
    {"PISO", 4, 15, "Piso_", 1080, 6000, 735, 8, 18, Qt::AlignHCenter},
    {"PTA", 22, 24, "Puerta_", 1080, 6840, 615, 25, 27, Qt::AlignHCenter},
    {"CPO", 5, 14, "Cod.Postal_", 1080, 7560, 855, 9, 19, Qt::AlignRight},
    {"MUN", 6, 13, "Municipio_", 1680, 240, 1575, 10, 20, Qt::AlignLeft},
    {"PRO", 7, 12, "Provincia_", 1680, 1920, 1575, 11, 21, Qt::AlignLeft},
    {"TEL", 8, 11, "Tel\u00e9fono_", 1680, 3600, 1575, 12, 22, Qt::AlignLeft},
    {"EMAIL", 9, 10, "e-mail_", 1680, 5280, 3135, 13, 23, Qt::AlignLeft},
};
// These two must match the box indices of the NIF row above; the focus handling, the lock and the
// lookups all go through them.
constexpr int intNIF_CON = 4;
constexpr int intNIF_REP = 14;

} // namespace

F_PERSONAS::F_PERSONAS(clsEjecucion& p_Ejecucion, QWidget* parent)
    : VentanaDA(p_Ejecucion, QStringLiteral("F_PERSONAS"), 8865, lngALTO, true, parent) {
    setWindowTitle(QString::fromUtf8("Recurso de reposición_"));
    // Both pointers start at an empty member collection, so MEM_PAN can ask for Count() without
    // testing for null when the opener sets neither.
    colRecurrente = &m_colVacia;
    colRepresentante = &m_colVacia;
    m_fra[1] = Marco(this, QStringLiteral("fra"), 1, 120, 120, 8655, 2655);
    m_fra[1]->setTitle(QStringLiteral("Recurrente_"));
    m_fra[2] = Marco(this, QStringLiteral("fra"), 2, 120, 2880, 8655, 2175);
    m_fra[2]->setTitle(QStringLiteral("Representante_"));
    for (int f = 1; f <= 2; ++f) {
        for (const Campo& c : CAMPOS) {
            const int intLbl = f == 1 ? c.lbl1 : c.lbl2;
            const int intTxt = f == 1 ? c.txt1 : c.txt2;
            QLabel* lbl = Etiqueta(m_fra[f], QStringLiteral("lbl"), intLbl, QString::fromUtf8(c.texto),
                                   c.izquierda, c.arriba - 255, c.ancho, 255);
            lbl->setAlignment(c.alineacion | Qt::AlignBottom);
            m_txt[intTxt] =
                Caja(m_fra[f], QStringLiteral("txt"), intTxt, c.izquierda, c.arriba, c.ancho, 195);
            lbl->setBuddy(m_txt[intTxt]);
        }
        // The bank row exists in the first frame alone. Its boxes are made before the second
        // frame's, so Qt's default tab order, which follows creation, reaches them before the
        // representative.
        if (f == 1) {
            m_lblBanco = Etiqueta(m_fra[1], QStringLiteral("lbl"), 20, QStringLiteral("Datos bancarios_"),
                                  240, 2280 - 255, 8000, 255);
            const int32_t izquierdas[] = {240, 1080, 1920, 2400};
            const int32_t anchos[] = {735, 735, 375, 1815};
            for (int i = 0; i < 4; ++i)
                m_txt[static_cast<size_t>(i)] =
                    Caja(m_fra[1], QStringLiteral("txt"), i, izquierdas[i], 2280, anchos[i], 195);
            m_lblBanco->setBuddy(m_txt[0]);
        }
    }
    // Only the NIF boxes react to losing the focus. The index is captured by value because the
    // loop variable is gone when the signal arrives.
    for (int i : {intNIF_CON, intNIF_REP})
        connect(m_txt[static_cast<size_t>(i)], &PAZ83::ctlTextBox::LostFocus, this,
                [this, i] { txt_LostFocus(i); });
    m_cmd[0] = Boton(this, QStringLiteral("cmd"), 0, QStringLiteral("&Aceptar_"), 6320, 5160, 1215, 495);
    m_cmd[1] = Boton(this, QStringLiteral("cmd"), 1, QStringLiteral("&Cancelar_"), 7560, 5160, 1215, 495);
    connect(m_cmd[0], &QPushButton::clicked, this, [this] { cmd_Click(0); });
    connect(m_cmd[1], &QPushButton::clicked, this, [this] { cmd_Click(1); });
}

// Keeps the address of the document, not a copy, so the document must outlive the dialog.
void F_PERSONAS::PasarClase(clsDocumentoDA& objClase, const QString& strTipo) {
    Protegido(QStringLiteral("Pasar Clase"), [&] {
        // Case and outer blanks do not count: " recurso " selects RECURSO, whose taxpayer NIF
        // property is then RECU_REC_NIF. The values below are given by position, in the order of
        // Tipo's members; two strings swapped would still compile.
        const QString t = T::UCase(T::Trim(strTipo));
        if (t == QLatin1String("RECTIFICACION"))
            m_tipo = {QStringLiteral("RECTIFICACION"),
                      QStringLiteral("F_REC_PERSONAS"),
                      QStringLiteral("RECT_CON_"),
                      QStringLiteral("RECT_REP_"),
                      QStringLiteral("PERSONA_CONTRIBUYENTE_REC"),
                      QStringLiteral("PERSONA_REPRESENTANTE_REC"),
                      QStringLiteral("ESCRITO_RECTIFICACION"),
                      false};
        else if (t == QLatin1String("REQUERIMIENTO"))
            m_tipo = {QStringLiteral("CONTESTACION"),
                      QStringLiteral("F_REQ_PERSONAS"),
                      QStringLiteral("CONT_CON_"),
                      QStringLiteral("CONT_REP_"),
                      QStringLiteral("PERSONA_CONTRIBUYENTE_REQ"),
                      QStringLiteral("PERSONA_REPRESENTANTE_REQ"),
                      QStringLiteral("CONTESTACION_REQUERIMIENTO"),
                      false};
        else if (t == QLatin1String("RECURSO"))
            m_tipo = {QStringLiteral("RECURSO"),
                      QStringLiteral("F_RECU_PERSONAS"),
                      QStringLiteral("RECU_REC_"),
                      QStringLiteral("RECU_REP_"),
                      QStringLiteral("PERSONA_RECURRENTE_RECURSO"),
                      QStringLiteral("PERSONA_REPRESENTANTE_RECURSO"),
                      QStringLiteral("RECURSO_REPOSICION"),
                      true};
        else
            return;
        // Reached only for a known kind, as the last branch leaves the lambda. Document and flag
        // are therefore set together.
        m_objDocumento = &objClase;
        m_booTipo = true;
    });
}

void F_PERSONAS::Form_Load() {
    if (!m_booTipo || !m_objDocumento) return;
    Protegido(QStringLiteral("Form Load"), [&] {
        InicializarPantalla(m_tipo.strPantalla, true);
        if (!m_tipo.booBanco) {
            // No bank row: the window closes up.
            m_lblBanco->setVisible(false);
            // The boxes are hidden, not deleted, so m_txt holds valid pointers for every kind.
            for (size_t i = 0; i < 4; ++i)
                m_txt[i]->setVisible(false);
            // Converted once, so that frame, buttons and window all give up the same number of
            // pixels. In twips, the first frame goes from 2655 to 2205 high and the second moves
            // up from 2880 to 2430.
            const int d = Plataforma::Px(lngFILA_BANCO);
            m_fra[1]->resize(m_fra[1]->width(), m_fra[1]->height() - d);
            m_fra[2]->move(m_fra[2]->x(), m_fra[2]->y() - d);
            for (QPushButton* b : m_cmd)
                b->move(b->x(), b->y() - d);
            setFixedSize(width(), height() - d);
        }
    });
    MEM_PAN();
    // Must follow MEM_PAN, which decides whether the NIF is locked. A disabled box cannot take the
    // focus, so the name box, 5, gets it instead.
    m_txt[booNifBloqueado() ? 5 : intNIF_CON]->setFocus();
}

// The lock has no flag of its own: the state of the box is the only record of it.
bool F_PERSONAS::booNifBloqueado() const {
    return !m_txt[intNIF_CON]->isEnabled();
}

void F_PERSONAS::MEM_PAN() {
    Protegido(QStringLiteral("MEM->PAN"), [&] {
        // The opener fixed the taxpayer: its NIF stays as given, when it is one that can stay.
        if (colRecurrente->Count() > 0) {
            ZJ05_ZERARUVI40::clsValNIF val;
            // Unlike in txt_LostFocus, autoformat is off: the handed-in NIF is only judged here
            // and nothing is written back to the box.
            val.booAutoFormato(false);
            val.strValor(colRecurrente->Item(QStringLiteral("NIF")).strCStr());
            if (val.booVal_Correcto())
                m_run.goGestorPantallas->DesHabilitar(m_tipo.strObjeto,
                                                      m_tipo.strPrefijoCon + QStringLiteral("NIF"), *this,
                                                      m_tipo.strPantalla);
        }
        // The handed-in values go in first and the lookup second. As no stored person is marked as
        // shown yet, the lookup fills only the boxes still empty and keeps what the opener gave. A
        // blank NIF makes it return at once.
        if (m_objDocumento->booPrimeraVez) {
            if (colRecurrente->Count() > 0) CargarDatosPersona(false);
            if (colRepresentante->Count() > 0) CargarDatosPersona(true);
            for (const bool booRepresentante : {false, true})
                MostrarPersonaGuardada(booRepresentante);
            // Leaves the lambda, so the stored document is not read over the values just shown.
            return;
        }
        Coleccion valores;
        m_objDocumento->booBAS_MEM(m_run, valores);
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_tipo.strPantalla))
            interfaz->booMEM_PAN(*this, valores, *m_run.goGestorObjetos, strIdioma);
        // The stored persons are shown whole: their NIFs have been looked at.
        m_strNifMirado = {T::Trim(m_txt[intNIF_CON]->Text()), T::Trim(m_txt[intNIF_REP]->Text())};
        // With this mark, typing the NIF of another stored person later replaces the whole set of
        // boxes instead of filling the gaps. A blank representative leaves its mark empty, and
        // then only gaps are filled.
        m_strNifMostrado = m_strNifMirado;
    });
}

// Works on what the NIF box holds at the moment, so callers must have put the final text there.
// Nothing changes on screen when the NIF is blank, was the last one looked up or belongs to nobody
// known.
void F_PERSONAS::MostrarPersonaGuardada(bool booRepresentante) {
    Protegido(QStringLiteral("Mostrar Valor"), [&] {
        const size_t p = booRepresentante ? 1 : 0;
        const QString strNif = T::Trim(m_txt[booRepresentante ? intNIF_REP : intNIF_CON]->Text());
        QString& strMirado = m_strNifMirado[p];
        if (strNif.isEmpty() || strNif == strMirado) return;
        // Noted before the search, so a NIF that nobody has is not searched again each time the
        // box is left. Going from one NIF to another and back does search again.
        strMirado = strNif;
        if (!PRINCIPAL::booExistePersona(m_run, strNif)) return;
        // The person's row as stored, through the connection that stores it.
        const QString& strPrefijo = booRepresentante ? m_tipo.strPrefijoRep : m_tipo.strPrefijoCon;
        auto rec = Coleccion::Nueva();
        m_objDocumento->booNuevo(m_run, *rec);
        // The NIF is the only value given to the new record here, so it has to be in place before
        // the connection is asked for the person's row.
        m_run.goGestorObjetos->AsignarValor(m_tipo.strObjeto, strPrefijo + QStringLiteral("NIF"),
                                            Variante(strNif), *rec);
        Coleccion valores;
        valores.booAgregar(Variante(rec), m_tipo.strObjeto);
        if (!PRINCIPAL::booRecuperarDatosConexion(
                m_run, booRepresentante ? m_tipo.strConexionRep : m_tipo.strConexionCon, valores))
            return;
        const auto interfaz = m_run.goGestorPantallas->Interfaz(m_tipo.strPantalla);
        if (!interfaz) return;
        // Each bound box's text as the stored document would show it, one per binding, in order.
        Coleccion celdas;
        interfaz->MEM_LIST(valores, *m_run.goGestorObjetos, nullptr, strIdioma, &celdas);
        // The names carry the prefix of one person, which keeps the other person's boxes out of
        // the loop below. NIF is left out because its box already holds the value searched for.
        QSet<QString> propiedades;
        for (const QString& strClave : PRINCIPAL::lstCLAVES_PERSONA)
            if (strClave != QLatin1String("NIF")) propiedades.insert(T::UCase(strPrefijo + strClave));
        // Saving rewrites the stored row from the boxes, and every document naming the person
        // shares it: every box shows it. Boxes that show another stored person give way whole;
        // otherwise what the opener handed in or the user typed stays, and the empty boxes are
        // filled.
        const bool booSustituir = !m_strNifMostrado[p].isEmpty() && m_strNifMostrado[p] != strNif;
        // Counts from 1 and advances before any row is skipped; otherwise one skipped binding
        // would shift every later text into the wrong box.
        int32_t lngCelda = 0;
        for (const Variante& v : interfaz->Controles) {
            ++lngCelda;
            const auto fila = v.colValor();
            if (!fila || fila->Count() < ZJ05_GESPAN::colALINEACION) continue;
            const QString strPropiedad = T::UCase(T::Trim(fila->Item(ZJ05_GESPAN::colPROPIEDAD).strCStr()));
            const Variante* celda = celdas.pItem(lngCelda);
            if (!celda || !propiedades.contains(strPropiedad) ||
                T::UCase(T::Trim(fila->Item(ZJ05_GESPAN::colOBJETO).strCStr())) != T::UCase(m_tipo.strObjeto))
                continue;
            QObject* control = nullptr;
            // A property without a control on this screen is passed over, and so is a control that
            // is not a text box.
            if (!m_run.goGestorPantallas->booObtenerReferenciaControl(
                    *this, m_tipo.strPantalla, m_tipo.strObjeto, strPropiedad, control))
                continue;
            auto* caja = dynamic_cast<PAZ83::ctlTextBox*>(control);
            if (caja && (booSustituir || T::Trim(caja->Text()).isEmpty())) caja->setText(celda->strCStr());
        }
        // Set only after the boxes were filled. The early returns above leave the previous mark,
        // which still tells whose row is on screen.
        m_strNifMostrado[p] = strNif;
    });
}

// Each key runs in its own lambda, so the return for a missing one ends that key alone: it is
// reported and the remaining keys are still copied.
void F_PERSONAS::CargarDatosPersona(bool booRepresentante) {
    const Coleccion& col = booRepresentante ? *colRepresentante : *colRecurrente;
    const QString& strPrefijo = booRepresentante ? m_tipo.strPrefijoRep : m_tipo.strPrefijoCon;
    for (const QString& strClave : PRINCIPAL::lstCLAVES_PERSONA) {
        Protegido(QStringLiteral("Cargar datos persona"), [&] {
            Variante v;
            if (!col.booItem(strClave, v)) {
                PRINCIPAL::Informar(QStringLiteral("Falta el dato '") + strClave +
                                        QStringLiteral("' de la persona."),
                                    QStringLiteral("Cargar datos persona"));
                return;
            }
            MostrarValor(strPrefijo + strClave, v.strCStr());
        });
    }
}

// Finds the box through the screen's bindings rather than by index, so the same call serves both
// persons; the prefix in the property name tells them apart.
void F_PERSONAS::MostrarValor(const QString& strPropiedad, const QString& strValor) {
    Protegido(QStringLiteral("Mostrar Valor"), [&] {
        QObject* control = nullptr;
        if (!m_run.goGestorPantallas->booObtenerReferenciaControl(*this, m_tipo.strPantalla, m_tipo.strObjeto,
                                                                  strPropiedad, control))
            return;
        if (auto* caja = dynamic_cast<PAZ83::ctlTextBox*>(control)) caja->setText(strValor);
    });
}

// The new record is added under the object's name before the interface reads the boxes. The
// callers take it out again by that same name.
void F_PERSONAS::PAN_MEM(Coleccion& colValores) {
    Protegido(QStringLiteral("PAN->MEM"), [&] {
        auto rec = Coleccion::Nueva();
        m_objDocumento->booNuevo(m_run, *rec);
        colValores.booAgregar(Variante(rec), m_tipo.strObjeto);
        if (const auto interfaz = m_run.goGestorPantallas->Interfaz(m_tipo.strPantalla))
            interfaz->booPAN_MEM(*this, colValores, *m_run.goGestorObjetos, strIdioma);
    });
}

// Formats first and searches second, since the search reads the text back from the box. cmd_Click
// calls this directly too.
void F_PERSONAS::txt_LostFocus(int intIndice) {
    Protegido(QStringLiteral("txt lost focus"), [&] {
        PAZ83::ctlTextBox* caja = m_txt[static_cast<size_t>(intIndice)];
        ZJ05_ZERARUVI40::clsValNIF val;
        val.booAutoFormato(true);
        val.strValor(caja->Text());
        caja->setText(val.strValor());
    });
    MostrarPersonaGuardada(intIndice == intNIF_REP);
}

void F_PERSONAS::cmd_Click(int intIndice) {
    if (intIndice == 1) {
        // Cancel ends here: nothing is read, validated or stored.
        reject();
        return;
    }
    if (!m_booTipo || !m_objDocumento) return;
    // The box being left gives its value first.
    if (QWidget* w = focusWidget()) {
        // A button can be triggered from the keyboard while the focus stays in a NIF box, so its
        // handler is run by hand. The ancestor test also covers an inner widget of the box holding
        // the focus.
        for (int i : {intNIF_CON, intNIF_REP})
            if (m_txt[static_cast<size_t>(i)]->isAncestorOf(w)) txt_LostFocus(i);
    }
    // Turns true only when everything was stored. A missing record or a failed validation leaves
    // it false and the dialog open, with the boxes as they are.
    bool booCerrar = false;
    Protegido(QStringLiteral("cmd_Click"), [&] {
        Coleccion valores;
        PAN_MEM(valores);
        const auto rec = valores.Item(m_tipo.strObjeto).colValor();
        if (!rec || !m_objDocumento->booValidar(m_run, *rec, strIdioma, this, m_tipo.strPantalla)) return;
        booCerrar = booGuardarPersonas(valores);
    });
    if (booCerrar) accept();
}

// Stores in a fixed order, taxpayer, representative, document, and each step runs only if the one
// before succeeded.
bool F_PERSONAS::booGuardarPersonas(Coleccion& colValores) {
    bool booBien = false;
    Protegido(QStringLiteral("Guardar persona"), [&] {
        const auto rec = colValores.Item(m_tipo.strObjeto).colValor();
        // Taken from the record and not from the boxes, so the choice between insert and update
        // rests on the values being stored.
        QString strNifCon, strNifRep;
        Protegido(QStringLiteral("Recuperar NIFs"), [&] {
            m_run.goGestorObjetos->RecuperarValor(
                m_tipo.strObjeto, m_tipo.strPrefijoCon + QStringLiteral("NIF"), strNifCon, *rec);
            m_run.goGestorObjetos->RecuperarValor(
                m_tipo.strObjeto, m_tipo.strPrefijoRep + QStringLiteral("NIF"), strNifRep, *rec);
        });
        // A NIF of blanks alone counts as no representative, and that store is skipped.
        const bool booRepresentante = !T::Trim(strNifRep).isEmpty();
        // A person already known is updated, a new one inserted.
        if (!m_objDocumento->booMEM_BAS(m_run, colValores, strIdioma, m_tipo.strConexionCon,
                                        !PRINCIPAL::booExistePersona(m_run, strNifCon), true))
            return;
        // The existence test is made only now, after the taxpayer's store. If both persons share a
        // new NIF, it can find the row just inserted and choose an update.
        if (booRepresentante &&
            !m_objDocumento->booMEM_BAS(m_run, colValores, strIdioma, m_tipo.strConexionRep,
                                        !PRINCIPAL::booExistePersona(m_run, strNifRep), true))
            return;
        // Here the opener's booAlta decides between insert and update, not an existence test as
        // for the persons.
        if (!m_objDocumento->booMEM_BAS(m_run, colValores, strIdioma, m_tipo.strConexionDoc, booAlta, false))
            return;
        booAceptar = true;
        booBien = true;
    });
    return booBien;
}

} // namespace DAZJ05
