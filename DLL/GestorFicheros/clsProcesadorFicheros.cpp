/*
 * Loads a file of record format definitions and uses those formats to take records apart and to
 * build them. Loading goes line by line, gathers consecutive lines of one name into a format in
 * m_colFormatos and stops at the first line it refuses. The other methods find the format by its
 * name, or by asking the formats in turn whether the record is theirs, and leave the work on the
 * fields to it. booFormatos_Cargar must therefore succeed before lookups, decomposition or
 * generation are used; the splitter and the value texts need no format.
 */
#include "clsProcesadorFicheros.h"

#include "B_GENERALES.h"
#include "ClsCampo.h"
#include "Carpetas.h"
#include "CodePage.h"
#include "Texto.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace ZJ05_VOZIDO {

namespace T = Plataforma::Texto;
using Plataforma::Coleccion;
using Plataforma::Moneda;
using Plataforma::Variante;

// Formats are numbered from 1 in the order of the definition file. A number without a format gives
// an empty Variante and no message.
Variante clsProcesadorFicheros::strNombreFormato(int16_t p_intFormato) const {
    const Variante* p = m_colFormatos.pItem(static_cast<int32_t>(p_intFormato));
    if (p == nullptr) return Variante();
    const ClsFormato* f = pObjetoComo<ClsFormato>(*p);
    return f != nullptr ? Variante(f->strNombre()) : Variante();
}

// The format returned is owned by m_colFormatos. The pointer must not be kept across
// booFormatos_Cargar, which empties that collection. No message is shown here: the callers that
// want one show it on null.
ClsFormato* clsProcesadorFicheros::pFormato(const QString& p_strFormato) const {
    if (p_strFormato.isEmpty()) return nullptr;
    const Variante* p = m_colFormatos.pItem(p_strFormato);
    return p != nullptr ? pObjetoComo<ClsFormato>(*p) : nullptr;
}

// The first format that accepts the record wins, so when two could accept the same record, the
// order of the definition file decides.
ClsFormato* clsProcesadorFicheros::pFormatoDeRegistro(const QString& p_strRegistro) const {
    for (const Variante& v : m_colFormatos) {
        ClsFormato* f = pObjetoComo<ClsFormato>(v);
        if (f != nullptr && f->booIdentificarRegistro(p_strRegistro)) return f;
    }
    return nullptr;
}

// ---------------------------------------------------------------- Loading

namespace {

// The column of a field line as the user knows it.
QString strNombreColumna(const QString& strClave) {
    // CPO_DEF and CPO_OBL are not in this table, so a fault in one of them is shown under the key
    // itself. The accented text is the reason for fromUtf8 below.
    static const std::pair<const char*, const char*> nombres[] = {
        {"CPO_CON", "contador"},  {"CPO_NOM", "nombre"},      {"CPO_TIP", "tipo"},
        {"CPO_LON", "longitud"},  {"CPO_CIE", "valor ciego"}, {"CPO_OBJ", "objeto"},
        {"CPO_PRO", "propiedad"}, {"CPO_DES", "descripción"}, {"CPO_VIS", "tipo de visor"}};
    for (const auto& [clave, nombre] : nombres)
        if (strClave == QLatin1String(clave)) return QString::fromUtf8(nombre);
    return strClave;
}

} // namespace

// Checks a field line before the format takes it. The values go through a temporary ClsCampo,
// which is then discarded; after that the counter is compared with those already seen. The hash
// changes only for a line that passes, and it is shared by the format's own fields and those
// inside its groups, so a counter cannot repeat between them either.
bool clsProcesadorFicheros::booCampoValido(const Coleccion& p_Columnas, const QString& p_strDonde,
                                           QHash<int32_t, QString>& p_hashContadores) const {
    static const char* const claves[] = {"CPO_CON", "CPO_NOM", "CPO_TIP", "CPO_LON", "CPO_CIE", "CPO_DEF",
                                         "CPO_DES", "CPO_OBL", "CPO_OBJ", "CPO_PRO", "CPO_VIS"};
    Coleccion colDatos;
    for (int32_t k = 0; k < 11; ++k) {
        // The keys follow the columns of the line from the second on: k = 0 reads column 2
        // (CPO_CON), k = 2 column 4 (CPO_TIP) and k = 10 column 12 (CPO_VIS). Column 1 is the
        // format's name. The order of the keys must match that of the columns.
        QString strValor = p_Columnas.Item(k + 2).strValor();
        // The type as the field takes it, whatever its case in the file.
        if (k == 2) strValor = T::UCase(strValor);
        colDatos.booAgregar(Variante(strValor), QString::fromLatin1(claves[k]));
    }
    const QString strCampo = QStringLiteral("El campo '") +
                             ClsCampo::strTextoVisible(T::UCase(T::Trim(p_Columnas.Item(3).strValor()))) +
                             u'\'' + p_strDonde;
    Coleccion colErrores;
    ClsCampo campo;
    if (!campo.booValidarCampo(colDatos, colErrores)) {
        // The faults of the field are gathered into one message, a line for each, so the user sees
        // them together instead of one per attempt.
        QStringList lineas;
        for (const Variante& v : colErrores) {
            const auto e = v.colValor();
            if (!e) continue;
            const QString strClave = e->Item(QStringLiteral("CAMPO")).strValor();
            lineas << strNombreColumna(strClave) + QStringLiteral(" '") +
                          ClsCampo::strTextoVisible(colDatos.Item(strClave).strValor()) +
                          QStringLiteral("': ") + e->Item(QStringLiteral("MENSAJE")).strValor();
        }
        MostrarInformacion(QStringLiteral("Carga Formatos"),
                           strCampo + QStringLiteral(" no es válido:\n") + lineas.join(u'\n'));
        return false;
    }
    // Two fields of one counter would take one value from a value collection.
    const QString strContador = T::Trim(p_Columnas.Item(2).strValor());
    // A dash and a 0 both mean that the field has no counter. Such fields are left out of the
    // hash, so a format may have several of them.
    const int32_t lngContador = strContador == u"-" ? 0 : strContador.toInt();
    if (lngContador != 0) {
        const auto it = p_hashContadores.constFind(lngContador);
        if (it != p_hashContadores.constEnd()) {
            MostrarInformacion(QStringLiteral("Carga Formatos"),
                               strCampo + QStringLiteral(" tiene el contador ") +
                                   QString::number(lngContador) +
                                   QStringLiteral(", que ya es el del campo '") + *it + QStringLiteral("'."));
            return false;
        }
        p_hashContadores.insert(lngContador, T::UCase(T::Trim(p_Columnas.Item(3).strValor())));
    }
    return true;
}

bool clsProcesadorFicheros::booGrupoValido(const Coleccion& p_Columnas, const QString& p_strDonde) const {
    const QString strFilas = T::Trim(p_Columnas.Item(4).strValor());
    const QString strCampos = T::Trim(p_Columnas.Item(5).strValor());
    // A count is 1 to 9 digits with a value of at least 1. Nine digits give 999999999 at most,
    // which fits in 32 bits, so toInt cannot overflow. "0", an empty column and "0000000001", with
    // ten digits, are refused.
    auto booCuenta = [](const QString& s) {
        return !s.isEmpty() && s.size() <= 9 && ClsCampo::booSoloDigitos(s) && s.toInt() >= 1;
    };
    const QString strTabla = QStringLiteral("La tabla '") +
                             ClsCampo::strTextoVisible(T::UCase(T::Trim(p_Columnas.Item(3).strValor()))) +
                             u'\'' + p_strDonde;
    if (!ClsCampo::booTextoImprimible(p_Columnas.Item(3).strValor())) {
        MostrarInformacion(QStringLiteral("Carga Formatos"), strTabla +
                                                                 QStringLiteral(" no es válida: su nombre ") +
                                                                 ClsCampo::strNoImprimible() + u'.');
        return false;
    }
    if (booCuenta(strFilas) && booCuenta(strCampos)) return true;
    MostrarInformacion(QStringLiteral("Carga Formatos"),
                       strTabla + QStringLiteral(" debe tener al menos una fila y un campo: filas '") +
                           strFilas + QStringLiteral("', campos '") + strCampos + QStringLiteral("'."));
    return false;
}

bool clsProcesadorFicheros::booFormatos_Cargar(const QString& p_strFichero) {
    const QString strTitulo = QStringLiteral("Carga Formatos");
    // The former formats go before the new file is even opened, so a failed load does not bring
    // them back. The name of the loaded file is filled in at the very end, once all checks have
    // passed.
    m_strFicheroCargado.clear();
    m_colFormatos.Vaciar();

    QFile fichero(Plataforma::strRutaNativa(p_strFichero));
    if (!fichero.open(QIODevice::ReadOnly)) {
        MostrarInformacion(strTitulo, (fichero.exists() ? ErrorEjecucion::strFICHERO_NO_LEIDO
                                                        : ErrorEjecucion::strFICHERO_NO_ENCONTRADO) +
                                          QStringLiteral(" '") + p_strFichero + u'\'');
        return false;
    }
    const QByteArray bytTexto = fichero.readAll();
    // readAll returns what it got even when reading broke off, so only error() tells a whole file
    // from a cut one. It is asked before close, which can reset it.
    const bool booLeido = fichero.error() == QFileDevice::NoError;
    fichero.close();
    if (!booLeido) {
        MostrarInformacion(strTitulo,
                           ErrorEjecucion::strFICHERO_NO_LEIDO + QStringLiteral(" '") + p_strFichero + u'\'');
        return false;
    }
    const QString strTexto = Plataforma::strDesdeAnsi(bytTexto);

    // These two hold the state between lines: while booTablaAbierta is true, field lines go to the
    // group named in strTablaAbierta instead of to the format.
    QString strTablaAbierta;
    bool booTablaAbierta = false;
    auto mensajeTabla = [&](const QString& strTituloTabla) {
        MostrarInformacion(strTituloTabla, QStringLiteral("La tabla") + strTablaAbierta +
                                               QStringLiteral("no ha sido cargado correctamente"));
    };
    Coleccion colColumnas;
    bool booFallo = false;
    int32_t lngLinea = 0;
    // The counters of the format being read, each with the field that has it.
    QHash<int32_t, QString> hashContadores;
    auto donde = [&](const QString& strFormato) {
        return QStringLiteral(" del formato '") + T::UCase(T::Trim(strFormato)) +
               QStringLiteral("' (línea ") + QString::number(lngLinea) + QStringLiteral(" de '") +
               p_strFichero + QStringLiteral("')");
    };
    qsizetype i = 0;
    const qsizetype n = strTexto.size();
    while (i < n && !booFallo) {
        // Blank and skipped lines count too, so that the number in a message is the one an editor
        // shows.
        ++lngLinea;
        // One line: ends at CR, CR LF or LF.
        qsizetype j = i;
        while (j < n && strTexto[j] != u'\r' && strTexto[j] != u'\n')
            ++j;
        const QString strLinea = strTexto.mid(i, j - i);
        // CR LF is passed as a single end of line; otherwise its LF would count as another blank
        // line and shift the numbers. After a last line without an end, i becomes n + 1, which
        // also ends the loop.
        if (j < n && strTexto[j] == u'\r' && j + 1 < n && strTexto[j + 1] == u'\n')
            i = j + 2;
        else
            i = j + 1;

        if (T::Trim(strLinea).isEmpty()) continue;
        // Short lines are filled up to 14 columns with empty texts, so the checks below can read
        // up to column 12 even when the line ends early.
        if (!booDescomponerRegistro(strLinea, colColumnas, m_strSeparador, 14)) {
            MostrarInformacion(strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
            booFallo = true;
            break;
        }
        const QString strColumna1 = colColumnas.Item(1).strValor();
        // A line whose first column is empty belongs to no format. It is passed over, even between
        // the fields of an open group.
        if (strColumna1.isEmpty()) continue;
        if (!ClsCampo::booTextoImprimible(strColumna1)) {
            MostrarInformacion(strTitulo, QStringLiteral("El nombre del formato '") +
                                              ClsCampo::strTextoVisible(T::UCase(T::Trim(strColumna1))) +
                                              QStringLiteral("' (línea ") + QString::number(lngLinea) +
                                              QStringLiteral(" de '") + p_strFichero + QStringLiteral("') ") +
                                              ClsCampo::strNoImprimible() + u'.');
            booFallo = true;
            break;
        }

        // Only the last format is compared, so the lines of one format must stand together. With
        // the names A, A, B, A, the fourth line tries to add A again and booAgregarFormato refuses
        // it as a duplicate, which ends the load.
        ClsFormato* f = m_colFormatos.Count() > 0
                            ? pObjetoComo<ClsFormato>(m_colFormatos.Item(m_colFormatos.Count()))
                            : nullptr;
        if (f == nullptr || T::UCase(T::Trim(strColumna1)) != f->strNombre()) {
            // A new format cannot start while a group of the previous one still waits for fields:
            // the fields to come would belong to another record.
            if (booTablaAbierta) {
                mensajeTabla(QStringLiteral("Preocesador Ficheros"));
                booFallo = true;
                break;
            }
            if (!booAgregarFormato(strColumna1)) {
                booFallo = true;
                break;
            }
            f = pObjetoComo<ClsFormato>(m_colFormatos.Item(m_colFormatos.Count()));
            // Counters are unique within a format, not across the file, so each new format starts
            // with an empty hash.
            hashContadores.clear();
        }

        // TAB in the second column marks a group line. In a field line that column holds the
        // counter, so the two kinds of line read their columns differently from here on.
        const bool booGrupo = T::UCase(T::Trim(colColumnas.Item(2).strValor())) == u"TAB";
        // A damaged line would give a field or group of no length, or a record of another width:
        // the field's own definition check, and a group's counts, before anything is taken.
        if (booGrupo ? !booGrupoValido(colColumnas, donde(strColumna1))
                     : !booCampoValido(colColumnas, donde(strColumna1), hashContadores)) {
            booFallo = true;
            break;
        }

        if (booGrupo) {
            // A group line while another group still waits for fields leaves that group short.
            if (booTablaAbierta) {
                mensajeTabla(QStringLiteral("Procesador Ficheros"));
                booFallo = true;
                break;
            }
            auto tabla = std::make_shared<clsTabla>();
            tabla->AsignarPropiedades(colColumnas);
            strTablaAbierta = tabla->strNombre();
            if (strTablaAbierta.isEmpty() || !f->AgregarTabla(tabla)) {
                // A group without a name, or under a name already taken, would lose its fields.
                mensajeTabla(QStringLiteral("Procesador Ficheros"));
                booFallo = true;
                break;
            }
            booTablaAbierta = true;
        } else if (!booTablaAbierta) {
            // A field the format refuses (a name already taken) would move every later field.
            if (!f->booAgregarCampo(colColumnas, false)) booFallo = true;
        } else {
            // The format hands back how many fields the group still lacks. At 0 the group is
            // closed: after a group of three fields, the third field line closes it and the fourth
            // goes to the format itself.
            int32_t intRestantes = 0;
            if (!f->AgregarCampoTabla(strTablaAbierta, colColumnas, intRestantes)) {
                mensajeTabla(QStringLiteral("Procesador Ficheros"));
                booFallo = true;
            } else if (intRestantes <= 0) {
                booTablaAbierta = false;
                strTablaAbierta.clear();
            }
        }
    }
    if (booFallo) return false;
    // The file ended before the last group had its fields. No later line could reveal this, so it
    // is checked after the loop.
    if (booTablaAbierta) {
        mensajeTabla(QStringLiteral("Procesador Ficheros"));
        return false;
    }
    if (m_colFormatos.Count() == 0) {
        // An empty file (or one cut before its first format) describes no record at all.
        MostrarInformacion(strTitulo, QStringLiteral("El fichero de formatos '") + p_strFichero +
                                          QStringLiteral("' no describe ningún registro."));
        return false;
    }
    // This step waits until the whole file has been read, when the formats have their final lists
    // of fields and groups. One format that fails makes the whole load fail.
    for (const Variante& v : m_colFormatos) {
        ClsFormato* f = pObjetoComo<ClsFormato>(v);
        if (f == nullptr || !f->booAgregar_LngIni_Campos()) return false;
    }
    m_strFicheroCargado = p_strFichero;
    return true;
}

bool clsProcesadorFicheros::booTratarFicheroFor(const QString& p_strFichero) {
    // An empty name is refused here, before booFormatos_Cargar would empty the collection, so the
    // formats already loaded stay in place.
    if (p_strFichero.isEmpty()) {
        MostrarInformacion(QStringLiteral("Guardar Cambios"),
                           QStringLiteral("No se pueden abrir el fichero '") + p_strFichero +
                               QStringLiteral(" ' nombre Vacío"));
        return false;
    }
    return booFormatos_Cargar(p_strFichero);
}

bool clsProcesadorFicheros::booAgregarFormato(const QString& p_strFormato) {
    if (p_strFormato.isEmpty()) return false;
    auto formato = std::make_shared<ClsFormato>();
    formato->strNombre(p_strFormato);
    // The name is read back from the format instead of using the parameter, because the key must
    // be the name as the format keeps it: the loader compares that same form, trimmed and in
    // capitals, with each line.
    if (formato->strNombre().isEmpty()) return false;
    if (!m_colFormatos.booAgregar(Variante(formato), formato->strNombre())) {
        MostrarInformacion(QStringLiteral("Error del Formato"),
                           QStringLiteral("Ya hay un formato con el mismo código"));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- Lookups

int32_t clsProcesadorFicheros::lngLongitudCampo(const QString& p_strFormato, const QString& p_strTabla,
                                                const QString& p_strCampo) const {
    // As in the two lookups below, an unknown format is reported to the user and answered with 0.
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Longitud Campo"), strFormatoNoEncontrado(p_strFormato));
        return 0;
    }
    return f->lngLongitudCampo(p_strTabla, p_strCampo);
}

int32_t clsProcesadorFicheros::lngContadorCampo(const QString& p_strFormato,
                                                const QString& p_strCampo) const {
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Contador Campo"), strFormatoNoEncontrado(p_strFormato));
        return 0;
    }
    return f->lngContadorCampo(p_strCampo);
}

int32_t clsProcesadorFicheros::lngNumFilasTabla(const QString& p_strFormato,
                                                const QString& p_strTabla) const {
    // An empty name gets a message of its own; pFormato would return null for it just as for an
    // unknown name.
    if (p_strFormato.isEmpty()) {
        MostrarInformacion(QStringLiteral("Número Filas Tabla"), QStringLiteral("Nombre de Formato vácio"));
        return 0;
    }
    const ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) {
        MostrarInformacion(QStringLiteral("Número Filas Tabla "), strFormatoNoEncontrado(p_strFormato));
        return 0;
    }
    return f->lngNumFilasTabla(p_strTabla);
}

// ---------------------------------------------------------------- Splitter

bool clsProcesadorFicheros::booPartir(const QString& p_strRegistro, Coleccion& p_Datos,
                                      const QString& p_strSeparador, int16_t p_intCampos) {
    p_Datos.Vaciar();
    // Only a text of exactly one character works as separator. With an empty or longer one the
    // record is not split and becomes a single piece.
    const bool booSeparador = p_strSeparador.size() == 1;
    const QChar chSeparador = booSeparador ? p_strSeparador[0] : QChar();
    QString strPieza;
    for (QChar c : p_strRegistro) {
        // Tabs and line ends are dropped wherever they stand, before the separator is looked at,
        // so none of them can act as separator.
        if (c == u'\t' || c == u'\n' || c == u'\r') continue;
        if (booSeparador && c == chSeparador) {
            p_Datos.booAgregar(Variante(T::Trim(strPieza)));
            strPieza.clear();
        } else {
            strPieza.append(c);
        }
    }
    // An empty piece after the last separator is not added, whereas one between two separators is.
    // With ";" the text "A; B;;C;" gives A, B, an empty text and C.
    if (!strPieza.isEmpty()) p_Datos.booAgregar(Variante(T::Trim(strPieza)));
    // Filling up makes the columns safe to read by number: with 6 fields asked for, the four
    // pieces above get two more empty ones. Extra pieces are kept, not cut, and 0 or less asks for
    // no filling.
    while (p_intCampos > 0 && p_Datos.Count() < p_intCampos)
        p_Datos.booAgregar(Variante(QString()));
    return true;
}

// Tab, CR and LF are let through although isPrint refuses them, since booPartir drops them anyway.
// An empty line passes.
bool clsProcesadorFicheros::booLineaImprimible(const QString& p_strLinea) {
    return std::all_of(p_strLinea.cbegin(), p_strLinea.cend(),
                       [](QChar c) { return c.isPrint() || c == u'\t' || c == u'\r' || c == u'\n'; });
}

bool clsProcesadorFicheros::booDescomponerRegistro(const QString& p_strRegistro, Coleccion& p_Datos,
                                                   const QString& p_strSeparador, int16_t p_intCampos) {
    return booPartir(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

bool clsProcesadorFicheros::booFSP_COL(const QString& p_strRegistro, Coleccion& p_Datos,
                                       const QString& p_strSeparador, int16_t p_intCampos) const {
    return booPartir(p_strRegistro, p_Datos, p_strSeparador, p_intCampos);
}

// ---------------------------------------------------------------- Decomposition

ClsFormato* clsProcesadorFicheros::pFormatoPorNombreOIdentificado(const QString& p_strRegistro,
                                                                  const QString& p_strFormato,
                                                                  const QString& p_strTitulo) const {
    // Only a name that was given and is unknown is reported. A record that no format accepts gives
    // null without a message, so callers can try a record quietly.
    if (p_strFormato.isEmpty()) return pFormatoDeRegistro(p_strRegistro);
    ClsFormato* f = pFormato(p_strFormato);
    if (f == nullptr) MostrarInformacion(p_strTitulo, strFormatoNoEncontrado(p_strFormato));
    return f;
}

bool clsProcesadorFicheros::booFTO_COL(const QString& p_strRegistro, Coleccion& p_Datos) const {
    // Emptied first, so a record that no format accepts does not leave the values of an earlier
    // one behind.
    p_Datos.Vaciar();
    const ClsFormato* f = pFormatoDeRegistro(p_strRegistro);
    return f != nullptr && f->booObtenerValorCampoTabla(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booDescomponerRegistroDatos(const QString& p_strRegistro,
                                                        Coleccion& p_Datos) const {
    return booFTO_COL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_CamposValoresCOL(const QString& p_strRegistro, Coleccion& p_Datos,
                                                    const QString& p_strFormato) const {
    // When no format is found p_Datos is left as it came, unlike in booFTO_COL, which empties it
    // first.
    const ClsFormato* f =
        pFormatoPorNombreOIdentificado(p_strRegistro, p_strFormato, QStringLiteral("FTO_Campos ValoresCOL"));
    return f != nullptr && f->booFTO_CamposValoresCOL(p_strRegistro, p_Datos);
}

bool clsProcesadorFicheros::booFTO_MAO(const QString& p_strRegistro, Coleccion& p_Datos,
                                       QString& p_strFormato) const {
    p_Datos.Vaciar();
    const ClsFormato* f = nullptr;
    // A name made only of blanks counts as not given, and the format is then identified from the
    // record.
    if (!T::Trim(p_strFormato).isEmpty()) {
        f = pFormato(p_strFormato);
        if (f == nullptr) {
            MostrarInformacion(QStringLiteral("FTO_MAO"), strFormatoNoEncontrado(p_strFormato));
            return false;
        }
    } else {
        f = pFormatoDeRegistro(p_strRegistro);
        if (f == nullptr) return false;
        // The name found goes back to the caller, who can pass it on in the next call and so skip
        // the identification.
        p_strFormato = f->strNombre();
    }
    return f->booCargar_Maestro(p_strRegistro, p_Datos, QStringLiteral("MAO"));
}

bool clsProcesadorFicheros::booFTO_MAC(const QString& p_strRegistro, Coleccion& p_Datos,
                                       QString& p_strFormato) const {
    p_Datos.Vaciar();
    const ClsFormato* f = nullptr;
    // The name is tested untrimmed here: one made only of blanks is looked up as a name, where
    // booFTO_MAO would identify the record.
    if (!p_strFormato.isEmpty()) {
        f = pFormato(p_strFormato);
        if (f == nullptr) {
            MostrarInformacion(QStringLiteral("FTO_MAC"), strFormatoNoEncontrado(p_strFormato));
            return false;
        }
    } else {
        f = pFormatoDeRegistro(p_strRegistro);
        if (f == nullptr) return false;
        p_strFormato = f->strNombre();
    }
    return f->booCargar_Maestro(p_strRegistro, p_Datos, QStringLiteral("MAC"));
}

bool clsProcesadorFicheros::booFTO_MAP(const QString& p_strRegistro, Coleccion& p_Datos) const {
    p_Datos.Vaciar();
    const ClsFormato* f = pFormatoDeRegistro(p_strRegistro);
    return f != nullptr && f->booCargar_Maestro(p_strRegistro, p_Datos, QStringLiteral("MAP"));
}

QString clsProcesadorFicheros::strFormato(const QString& p_strReg) const {
    const ClsFormato* f = pFormatoDeRegistro(p_strReg);
    return f != nullptr ? f->strNombre() : QString();
}

QString clsProcesadorFicheros::strFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int16_t p_intNumFila,
                                                   const QString& p_strFormato) const {
    // With no format the result is an empty text, the same as for a field without content. The
    // numeric readers below turn both into zero without a message.
    const ClsFormato* f =
        pFormatoPorNombreOIdentificado(p_strRegistro, p_strFormato, QStringLiteral("FTO_ExtraerCampo"));
    if (f == nullptr) return QString();
    return f->strExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila);
}

int32_t clsProcesadorFicheros::lngFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                   const QString& p_strTabla, int16_t p_intNumFila) const {
    QString s = T::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
    if (s.isEmpty()) s = QStringLiteral("0");
    int32_t n = 0;
    // Text that does not convert is reported and gives 0. The message depends on the cause:
    // "3000000000" is a number but too large for 32 bits, so it is an overflow, while "12A" is a
    // type error.
    if (!Variante(s).booCLng(n)) {
        MostrarInformacion(
            QStringLiteral("FTO_ExtraerCampo"),
            (T::booIsNumeric(s) ? ErrorEjecucion::strDESBORDAMIENTO : ErrorEjecucion::strTIPOS) +
                QStringLiteral(": '") + s + QStringLiteral("' (") + p_strNombre + u')');
        return 0;
    }
    return n;
}

bool clsProcesadorFicheros::booFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                const QString& p_strTabla, int16_t p_intNumFila) const {
    const QString s =
        T::UCase(T::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila)));
    // Accepts the marks for true that strBOO_FIC_X and strBOO_FIC_SN write, in either case.
    // Anything else, an empty field or an unknown format included, is false.
    return s == u"X" || s == u"S";
}

Moneda clsProcesadorFicheros::curFTO_ExtraerCampo(const QString& p_strRegistro, const QString& p_strNombre,
                                                  const QString& p_strTabla, int16_t p_intNumFila,
                                                  Moneda p_booImporte) const {
    QString s = T::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
    if (s.isEmpty()) s = QStringLiteral("0");
    Moneda cur;
    if (!Variante(s).booCCur(cur)) {
        MostrarInformacion(
            QStringLiteral("FTO_ExtraerCampo"),
            (T::booIsNumeric(s) ? ErrorEjecucion::strDESBORDAMIENTO : ErrorEjecucion::strTIPOS) +
                QStringLiteral(": '") + s + QStringLiteral("' (") + p_strNombre + u')');
        return Moneda();
    }
    // p_booImporte is a Moneda used as a flag: any value other than zero means that the field
    // holds cents. "0012345" then gives 123.45, and with a zero flag 12345. A zero amount needs no
    // division.
    if (!p_booImporte.booEsCero() && !cur.booEsCero()) {
        // Whole cents to currency units, exactly.
        Moneda curUnidades;
        cur.booDividir(int64_t{100}, curUnidades);
        return curUnidades;
    }
    return cur;
}

Moneda clsProcesadorFicheros::curFTO_ExtraerCampoDecimal(const QString& p_strRegistro,
                                                         const QString& p_strNombre,
                                                         const QString& p_strTabla,
                                                         int16_t p_intNumFila) const {
    QString s = T::Trim(strFTO_ExtraerCampo(p_strRegistro, p_strNombre, p_strTabla, p_intNumFila));
    // An empty field is read as zero, so it does not end in the type message below.
    if (s.isEmpty()) s = QStringLiteral("+0.000");
    // A decimal number written with a point ("+0012.500"); a text without one is a whole number.
    Moneda cur;
    if (!Moneda::booDesdeTextoRedondeado(s, cur)) {
        MostrarInformacion(QStringLiteral("FTO_ExtraerCampo"),
                           ErrorEjecucion::strTIPOS + QStringLiteral(": '") + s + QStringLiteral("' (") +
                               p_strNombre + u')');
        return Moneda();
    }
    return cur;
}

bool clsProcesadorFicheros::booFTO_AsignarValor(QString& p_strRegistro, const QString& p_strValor,
                                                const QString& p_strNombreCampo, const QString& p_strTabla,
                                                int16_t p_intNumFila, const QString& p_strFormato) const {
    // The format is settled from the record as it came, before the format writes the new value
    // into that same text.
    const ClsFormato* f =
        pFormatoPorNombreOIdentificado(p_strRegistro, p_strFormato, QStringLiteral("FTO_AsignarValor"));
    if (f == nullptr) return false;
    return f->BooAsignarValor(p_strRegistro, p_strValor, p_strNombreCampo, p_strTabla, p_intNumFila);
}

// ---------------------------------------------------------------- Generation

QString clsProcesadorFicheros::strConstruir(const QString& p_strTipo, const Coleccion& p_Datos,
                                            const QString& p_strMa, const QString& p_strTitulo) const {
    const QString strNombre = T::UCase(T::Trim(p_strTipo));
    // VAC is the one mode that may come without data, as strMAVAC_FTO passes an empty collection.
    // In the others an empty collection is taken for a mistake of the caller, and no record is
    // built.
    if (p_strMa != u"VAC" && p_Datos.Count() == 0) {
        MostrarInformacion(QStringLiteral("Generar Registro"),
                           QStringLiteral("Intenta generar un registro del tipo '") + strNombre +
                               QStringLiteral("' sin datos."));
        return QString();
    }
    const ClsFormato* f = pFormato(strNombre);
    if (f == nullptr) {
        MostrarInformacion(p_strTitulo, ErrorEjecucion::strARGUMENTO_NO_VALIDO);
        MostrarInformacion(QStringLiteral("Generar registro"), strFormatoNoEncontrado(strNombre));
        return QString();
    }
    bool booValido = true;
    const QString strRegistro = f->strConstruirRegistro(p_Datos, p_strMa, booValido);
    // An empty text is the sign of failure for all the generators, so it has to be tested before
    // the result is written to a file.
    if (!booValido) return QString();
    const int32_t lngLongitud = f->lnglongitud();
    if (strRegistro.size() != lngLongitud) {
        // A record of another length would shift every record after it in the file.
        MostrarInformacion(QStringLiteral("Generar registro"),
                           QStringLiteral("El registro del tipo '") + strNombre + QStringLiteral("' tiene ") +
                               QString::number(strRegistro.size()) +
                               QStringLiteral(" caracteres y su formato ") + QString::number(lngLongitud) +
                               QStringLiteral("; no se genera."));
        return QString();
    }
    return strRegistro;
}

// This and the three generators after it differ only in the mode handed to strConstruir, which the
// format uses to interpret p_Datos; the checks on name, data and length are common to them.
QString clsProcesadorFicheros::strMAVAC_FTO(const QString& p_strTipo) const {
    return strConstruir(p_strTipo, Coleccion(), QStringLiteral("VAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAO_FTO(const QString& p_strTipo, const Coleccion& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAO"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strMAC_FTO(const QString& p_strTipo, const Coleccion& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("MAC"), QStringLiteral("MAC_FTO"));
}

QString clsProcesadorFicheros::strCOL_FTO(const QString& p_strTipo, const Coleccion& p_Datos) const {
    return strConstruir(p_strTipo, p_Datos, QStringLiteral("COL"), QStringLiteral("strCOL_FTO"));
}

// p_strRegistro is the name of the format here, not a record: it goes on as the type for
// strMAC_FTO.
QString clsProcesadorFicheros::strGenerarRegistro(const QString& p_strRegistro,
                                                  const Coleccion& p_Datos) const {
    return strMAC_FTO(p_strRegistro, p_Datos);
}

QString clsProcesadorFicheros::strGenerarRegistroValDefecto(const QString& p_strTipo) const {
    return strMAVAC_FTO(p_strTipo);
}

// ---------------------------------------------------------------- Value texts

QString clsProcesadorFicheros::strCUR_FIC(Moneda p_curValor, int16_t p_intDecimal,
                                          const QString& p_strSeparadorDecimales, bool p_booConsigno) const {
    (void)p_booConsigno;
    const int32_t d = qMax<int32_t>(p_intDecimal, 0);
    const bool booNegativo = p_curValor.booEsNegativo();
    // Moneda holds four decimals, so no more than four are asked of it and further ones are added
    // as zeros. The sign is taken off for the work on the digits and put back at the end.
    QString s = p_curValor.strTextoFijo(qMin(d, 4));
    if (s.startsWith(u'-')) s.remove(0, 1);
    // Without decimals there is nothing to separate: the whole number alone.
    if (d > 4) s += T::String(d - 4, u'0');
    // The decimal sign stands just before the last d digits. For 12.5 with 2 decimals the text is
    // "12.50": its size is 5, so position 5 - 2 - 1 = 2 becomes the separator, giving "12,50" with
    // a comma. With 6 decimals "12.500000" has 9 characters and the position is again 2. Only the
    // first character of the separator is used, and an empty one leaves the text as it is.
    if (d > 0 && !p_strSeparadorDecimales.isEmpty()) s[s.size() - d - 1] = p_strSeparadorDecimales[0];
    if (booNegativo) s.prepend(u'-');
    return s;
}

QString clsProcesadorFicheros::strLNG_FIC(int32_t p_lngValor) const {
    return QString::number(p_lngValor);
}

QString clsProcesadorFicheros::strBOO_FIC_SN(bool p_booValor) const {
    return p_booValor ? QStringLiteral("S") : QStringLiteral("N");
}

// False is a blank and not an empty text, so the mark takes one character either way.
QString clsProcesadorFicheros::strBOO_FIC_X(bool p_booValor) const {
    return p_booValor ? QStringLiteral("X") : QStringLiteral(" ");
}

} // namespace ZJ05_VOZIDO
