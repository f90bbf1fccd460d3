// Signal sources of the simulated inputs and the sensors' reference
// functions.
#include "platform/hw/signals.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/hw/detail/model.h"

namespace plat::hw {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---- thermocouple reference functions (EMF in mV, t in degC) ----
struct PolyRange {
  double t_hi;  // the range ends here (inclusive)
  int n;
  double c[15];
};
struct TcType {
  double t_min, t_max;
  int ranges;
  PolyRange r[3];
  bool k_exp;  // type K's exponential term above 0 degC
};

// ITS-90 coefficients (mV).
const TcType kTypeJ = {
    -210,
    1200,
    2,
    {{760,
      9,
      {0, 5.0381187815E-02, 3.0475836930E-05, -8.5681065720E-08, 1.3228195295E-10, -1.7052958337E-13, 2.0948090697E-16,
       -1.2538395336E-19, 1.5631725697E-23}},
     {1200,
      6,
      {2.9645625681E+02, -1.4976127786E+00, 3.1787103924E-03, -3.1847686701E-06, 1.5720819004E-09, -3.0691369056E-13}}},
    false};
const TcType kTypeK = {
    -270,
    1372,
    2,
    {{0,
      11,
      {0, 3.9450128025E-02, 2.3622373598E-05, -3.2858906784E-07, -4.9904828777E-09, -6.7509059173E-11,
       -5.7410327428E-13, -3.1088872894E-15, -1.0451609365E-17, -1.9889266878E-20, -1.6322697486E-23}},
     {1372,
      10,
      {-1.7600413686E-02, 3.8921204975E-02, 1.8558770032E-05, -9.9457592874E-08, 3.1840945719E-10, -5.6072844889E-13,
       5.6075059059E-16, -3.2020720003E-19, 9.7151147152E-23, -1.2104721275E-26}}},
    true};
const TcType kTypeT = {-270,
                       400,
                       2,
                       {{0,
                         15,
                         {0, 3.8748106364E-02, 4.4194434347E-05, 1.1844323105E-07, 2.0032973554E-08, 9.0138019559E-10,
                          2.2651156593E-11, 3.6071154205E-13, 3.8493939883E-15, 2.8213521925E-17, 1.4251594779E-19,
                          4.8768662286E-22, 1.0795539270E-24, 1.3945027062E-27, 7.9795153927E-31}},
                        {400,
                         9,
                         {0, 3.8748106364E-02, 3.3292227880E-05, 2.0618243404E-07, -2.1882256846E-09, 1.0996880928E-11,
                          -3.0815758772E-14, 4.5479135290E-17, -2.7512901673E-20}}},
                       false};
const TcType kTypeS = {
    -50,
    1768.1,
    3,
    {{1064.18,
      9,
      {0, 5.40313308631E-03, 1.25934289740E-05, -2.32477968689E-08, 3.22028823036E-11, -3.31465196389E-14,
       2.55744251786E-17, -1.25068871393E-20, 2.71443176145E-24}},
     {1664.5, 5, {1.32900444085E+00, 3.34509311344E-03, 6.54805192818E-06, -1.64856259209E-09, 1.29989605174E-14}},
     {1768.1, 5, {1.46628232636E+02, -2.58430516752E-01, 1.63693574641E-04, -3.30439046987E-08, -9.43223690612E-15}}},
    false};
const TcType kTypeB = {0,
                       1820,
                       2,
                       {{630.615,
                         7,
                         {0, -2.4650818346E-04, 5.9040421171E-06, -1.3257931636E-09, 1.5668291901E-12,
                          -1.6944529240E-15, 6.2990347094E-19}},
                        {1820,
                         9,
                         {-3.8938168621E+00, 2.8571747470E-02, -8.4885104785E-05, 1.5785280164E-07, -1.6835344864E-10,
                          1.1109794013E-13, -4.4515431033E-17, 9.8975640821E-21, -9.3791330289E-25}}},
                       false};
const TcType kTypeE = {
    -270,
    1000,
    2,
    {{0,
      14,
      {0, 5.8665508708E-02, 4.5410977124E-05, -7.7998048686E-07, -2.5800160843E-08, -5.9452583057E-10,
       -9.3214058667E-12, -1.0287605534E-13, -8.0370123621E-16, -4.3979497391E-18, -1.6414776355E-20, -3.9673619516E-23,
       -5.5827328721E-26, -3.4657842013E-29}},
     {1000,
      11,
      {0, 5.8665508710E-02, 4.5032275582E-05, 2.8908407212E-08, -3.3056896652E-10, 6.5024403270E-13, -1.9197495504E-16,
       -1.2536600497E-18, 2.1489217569E-21, -1.4388041782E-24, 3.5960899481E-28}}},
    false};
const TcType kTypeN = {
    -270,
    1300,
    2,
    {{0,
      9,
      {0, 2.6159105962E-02, 1.0957484228E-05, -9.3841111554E-08, -4.6412039759E-11, -2.6303357716E-12,
       -2.2653438003E-14, -7.6089300791E-17, -9.3419667835E-20}},
     {1300,
      11,
      {0, 2.5929394601E-02, 1.5710141880E-05, 4.3825627237E-08, -2.5261169794E-10, 6.4311819339E-13, -1.0063471519E-15,
       9.9745338992E-19, -6.0863245607E-22, 2.0849229339E-25, -3.0682196151E-29}}},
    false};
const TcType kTypeR = {
    -50,
    1768.1,
    3,
    {{1064.18,
      10,
      {0, 5.28961729765E-03, 1.39166589782E-05, -2.38855693017E-08, 3.56916001063E-11, -4.62347666298E-14,
       5.00777441034E-17, -3.73105886191E-20, 1.57716482367E-23, -2.81038625251E-27}},
     {1664.5,
      6,
      {2.95157925316E+00, -2.52061251332E-03, 1.59564501865E-05, -7.64085947576E-09, 2.05305291024E-12,
       -2.93359668173E-16}},
     {1768.1, 5, {1.52232118209E+02, -2.68819888545E-01, 1.71280280471E-04, -3.45895706453E-08, -9.34633971046E-15}}},
    false};

double PolyEmf(const TcType& ty, double t) {
  if (t < ty.t_min) t = ty.t_min;
  if (t > ty.t_max) t = ty.t_max;
  int i = 0;
  while (i < ty.ranges - 1 && t > ty.r[i].t_hi) i++;
  const PolyRange& r = ty.r[i];
  double e = 0;
  for (int k = r.n - 1; k >= 0; k--) e = e * t + r.c[k];
  if (ty.k_exp && t > 0) e += 0.118597600000 * std::exp(-0.118343200000E-03 * (t - 126.9686) * (t - 126.9686));
  return e;
}

// Tungsten-rhenium W-5Re/W-26Re, the reference function of ASTM E988 (mV). Its
// upper range ends at 2315 degC; it carries on to 2320 degC, where the
// instrument's type C table ends.
const TcType kTypeC = {
    0,
    2320,
    2,
    {{630.615, 7, {0, 1.3406032E-02, 1.1924992E-05, -7.9806354E-09, -5.0787515E-12, 1.3164197E-14, -7.9197332E-18}},
     {2320,
      7,
      {4.0528823E-01, 1.1509355E-02, 1.5696453E-05, -1.3704412E-08, 5.2290873E-12, -9.2082758E-16, 4.5245112E-20}}},
    false};

// Fe-CuNi type L: DIN 43710 gives its reference values at the hundreds of
// -200..900 degC. Between them the EMF is type J's reference function plus a
// natural cubic spline through the differences L - J at those points (the two
// alloys differ by a slowly changing amount, so the spline of the difference
// keeps type J's curvature).
constexpr int kDinPoints = 12;
constexpr double kDinTemps[kDinPoints] = {-200, -100, 0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
constexpr double kDinMv[kDinPoints] = {-8.15, -4.75, 0, 5.37, 10.95, 16.56, 22.16, 27.85, 33.67, 39.72, 46.22, 53.14};

struct DinSpline {
  double d[kDinPoints];   // L - J at the DIN points (mV)
  double d2[kDinPoints];  // the spline's second derivatives there
};

DinSpline MakeDinSpline() {
  DinSpline s{};
  for (int i = 0; i < kDinPoints; i++) s.d[i] = kDinMv[i] - PolyEmf(kTypeJ, kDinTemps[i]);
  // Tridiagonal system of the natural spline (zero second derivative at both
  // ends), solved by forward elimination and back substitution.
  double u[kDinPoints] = {};
  for (int i = 1; i < kDinPoints - 1; i++) {
    const double x0 = kDinTemps[i - 1], x1 = kDinTemps[i], x2 = kDinTemps[i + 1];
    const double sig = (x1 - x0) / (x2 - x0);
    const double p = sig * s.d2[i - 1] + 2.0;
    s.d2[i] = (sig - 1.0) / p;
    const double slope_jump = (s.d[i + 1] - s.d[i]) / (x2 - x1) - (s.d[i] - s.d[i - 1]) / (x1 - x0);
    u[i] = (6.0 * slope_jump / (x2 - x0) - sig * u[i - 1]) / p;
  }
  s.d2[kDinPoints - 1] = 0;
  for (int i = kDinPoints - 2; i >= 0; i--) s.d2[i] = s.d2[i] * s.d2[i + 1] + u[i];
  s.d2[0] = 0;
  return s;
}

double TypeLEmf(double t) {
  static const DinSpline s = MakeDinSpline();
  if (t < kDinTemps[0]) t = kDinTemps[0];
  if (t > kDinTemps[kDinPoints - 1]) t = kDinTemps[kDinPoints - 1];
  int i = 0;
  while (i < kDinPoints - 2 && t > kDinTemps[i + 1]) i++;
  const double h = kDinTemps[i + 1] - kDinTemps[i];
  const double a = (kDinTemps[i + 1] - t) / h, b = (t - kDinTemps[i]) / h;
  const double diff =
      a * s.d[i] + b * s.d[i + 1] + ((a * a * a - a) * s.d2[i] + (b * b * b - b) * s.d2[i + 1]) * h * h / 6.0;
  return PolyEmf(kTypeJ, t) + diff;
}

}  // namespace

double ThermocoupleEmf(int type_index, double celsius) {
  switch (type_index) {
    case 0: return PolyEmf(kTypeJ, celsius) * 1e-3;
    case 1: return PolyEmf(kTypeK, celsius) * 1e-3;
    case 2: return PolyEmf(kTypeT, celsius) * 1e-3;
    case 3: return PolyEmf(kTypeS, celsius) * 1e-3;
    case 4: return PolyEmf(kTypeB, celsius) * 1e-3;
    case 5: return PolyEmf(kTypeE, celsius) * 1e-3;
    case 6: return PolyEmf(kTypeN, celsius) * 1e-3;
    case 7: return PolyEmf(kTypeC, celsius) * 1e-3;
    case 8: return TypeLEmf(celsius) * 1e-3;
    case 9: return PolyEmf(kTypeR, celsius) * 1e-3;
    default: return 0;
  }
}

double PlatinumResistance(double r0, double t) {
  constexpr double A = 3.9083e-3, B = -5.775e-7, C = -4.183e-12;
  double r = 1 + A * t + B * t * t;
  if (t < 0) r += C * (t - 100) * t * t * t;
  return r0 * r;
}

double RangeVolts(int i) {
  if (i < 1 || i > 31) return 0;
  static const double kSeries[3] = {1, 2, 5};
  return kSeries[(i - 1) % 3] * std::pow(10.0, (i - 1) / 3 - 3);
}

uint16_t NominalVoltageWord(int range_index, double volts) {
  const double span = RangeVolts(range_index);
  if (span <= 0) return 65535;
  double c = 32768.0 + volts * kRangeSpanCounts / span;
  if (!(c >= 0)) c = 0;
  if (c > 65535) c = 65535;
  return static_cast<uint16_t>(std::lround(c) > 65535 ? 65535 : std::lround(c));
}

uint16_t NominalResistanceWord(double ohms, bool tenfold) {
  return NominalVoltageWord(11, ohms * kExcitationAmps / (tenfold ? 10.0 : 1.0));
}

namespace detail {

std::string Lower(std::string_view s) {
  std::string o(s);
  for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

namespace {

std::vector<std::string> Tokens(std::string_view s) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (std::isspace(static_cast<unsigned char>(s[i])) || s[i] == ',')) i++;
    size_t j = i;
    while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j])) && s[j] != ',') j++;
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

bool Num(const std::string& s, double* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (*end || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// Positional numbers, then "name value" options.
struct Args {
  std::vector<std::string> t;
  size_t pos = 1;
  std::string* err;
  bool Need(double* v, const char* what) {
    if (pos >= t.size() || !Num(t[pos], v)) {
      *err = std::string("expected ") + what;
      return false;
    }
    pos++;
    return true;
  }
  // Options: each allowed name maps to a value; false on an unknown one.
  bool Options(std::initializer_list<std::pair<const char*, double*>> allowed) {
    while (pos < t.size()) {
      const std::string name = Lower(t[pos]);
      double* target = nullptr;
      for (const auto& a : allowed)
        if (name == a.first) target = a.second;
      if (!target) {
        *err = "unexpected '" + t[pos] + "'";
        return false;
      }
      if (pos + 1 >= t.size() || !Num(t[pos + 1], target)) {
        *err = "'" + name + "' needs a number";
        return false;
      }
      pos += 2;
    }
    return true;
  }
};

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

double Frac(double x) { return x - std::floor(x); }

}  // namespace

bool ParseSignal(std::string_view spec, Signal* out, std::string* err) {
  std::string dummy;
  if (!err) err = &dummy;
  Args a{Tokens(spec), 1, err};
  if (a.t.empty()) {
    *err = "empty signal";
    return false;
  }
  Signal s;
  const std::string kind = Lower(a.t[0]);
  double phase_deg = 0, duty_pct = 50, wires = 2;
  if (kind == "dc") {
    s.kind = Signal::Dc;
    if (!a.Need(&s.offset, "a voltage")) return false;
    if (!a.Options({})) return false;
  } else if (kind == "sine" || kind == "square" || kind == "triangle") {
    s.kind = kind == "sine" ? Signal::Sine : kind == "square" ? Signal::Square : Signal::Triangle;
    if (!a.Need(&s.amp, "an amplitude") || !a.Need(&s.freq, "a frequency")) return false;
    if (kind == "square") {
      if (!a.Options({{"offset", &s.offset}, {"phase", &phase_deg}, {"duty", &duty_pct}})) return false;
    } else if (!a.Options({{"offset", &s.offset}, {"phase", &phase_deg}})) {
      return false;
    }
  } else if (kind == "noise") {
    s.kind = Signal::Noise;
    if (!a.Need(&s.amp, "an amplitude")) return false;
    if (!a.Options({{"offset", &s.offset}})) return false;
  } else if (kind == "thermocouple" || kind == "tc") {
    s.kind = Signal::Thermocouple;
    static const char kTypes[] = "JKTSBENCLR";
    const std::string ty = a.t.size() > 1 ? a.t[1] : "";
    const char* p = ty.size() == 1 ? std::strchr(kTypes, std::toupper(static_cast<unsigned char>(ty[0]))) : nullptr;
    if (!p || !*p) {
      *err = "expected a thermocouple type J K T S B E N C L R";
      return false;
    }
    s.tc_type = static_cast<int>(p - kTypes);
    a.pos = 2;
    if (!a.Need(&s.celsius, "a temperature")) return false;
    if (!a.Options({})) return false;
  } else if (kind == "rtd") {
    s.kind = Signal::Rtd;
    const std::string ty = a.t.size() > 1 ? Lower(a.t[1]) : "";
    if (ty == "pt100")
      s.r0 = 100;
    else if (ty == "pt1000")
      s.r0 = 1000;
    else {
      *err = "expected pt100 or pt1000";
      return false;
    }
    a.pos = 2;
    if (!a.Need(&s.celsius, "a temperature")) return false;
    if (!a.Options({{"wires", &wires}, {"lead", &s.lead}})) return false;
  } else if (kind == "resistance") {
    s.kind = Signal::Resistance;
    if (!a.Need(&s.ohms, "a resistance")) return false;
    if (!a.Options({{"wires", &wires}, {"lead", &s.lead}})) return false;
  } else if (kind == "open") {
    s.kind = Signal::Open;
    if (!a.Options({})) return false;
  } else {
    *err = "unknown signal '" + a.t[0] + "'";
    return false;
  }
  if (s.freq < 0 || s.amp < 0 || s.lead < 0 || s.ohms < 0) {
    *err = "negative amplitude, frequency or resistance";
    return false;
  }
  if (duty_pct < 0 || duty_pct > 100) {
    *err = "duty outside 0..100";
    return false;
  }
  if (wires != 2 && wires != 3) {
    *err = "wires takes 2 or 3";
    return false;
  }
  s.phase = phase_deg / 360.0;
  s.duty = duty_pct / 100.0;
  s.wires = static_cast<int>(wires);
  *out = s;
  return true;
}

double SignalVolts(const Signal& s, double t, uint64_t ms, uint32_t seed, double cold_junction) {
  switch (s.kind) {
    case Signal::Dc: return s.offset;
    case Signal::Sine: return s.offset + s.amp * std::sin(2 * kPi * (s.freq * t + s.phase));
    case Signal::Square: return s.offset + (Frac(s.freq * t + s.phase) < s.duty ? s.amp : -s.amp);
    case Signal::Triangle: {
      const double f = Frac(s.freq * t + s.phase);
      return s.offset + s.amp * (f < 0.5 ? 4 * f - 1 : 3 - 4 * f);
    }
    case Signal::Noise: {
      const uint32_t h = Hash(static_cast<uint32_t>(ms) * 2654435761u ^ Hash(seed));
      return s.offset + s.amp * (static_cast<double>(h) / 2147483647.5 - 1.0);
    }
    case Signal::Thermocouple: return ThermocoupleEmf(s.tc_type, s.celsius) - ThermocoupleEmf(s.tc_type, cold_junction);
    default: return 0;
  }
}

double SignalOhms(const Signal& s) {
  if (s.kind == Signal::Rtd) return PlatinumResistance(s.r0, s.celsius);
  if (s.kind == Signal::Resistance) return s.ohms;
  return 0;
}

bool ParsePulse(std::string_view spec, Pulse* out, std::string* err) {
  std::string dummy;
  if (!err) err = &dummy;
  Args a{Tokens(spec), 1, err};
  if (a.t.empty()) {
    *err = "empty pulse source";
    return false;
  }
  Pulse p;
  const std::string kind = Lower(a.t[0]);
  if (kind == "low" || kind == "off") {
    p.kind = Pulse::Low;
  } else if (kind == "high") {
    p.kind = Pulse::High;
  } else if (kind == "pulse") {
    double duty = 50, phase = 0;
    if (!a.Need(&p.freq, "a frequency")) return false;
    if (!a.Options({{"duty", &duty}, {"phase", &phase}})) return false;
    if (p.freq < 0 || p.freq > 100000 || duty < 0 || duty > 100) {
      *err = "frequency outside 0..100000 Hz or duty outside 0..100";
      return false;
    }
    p.duty = duty / 100.0;
    p.phase = phase / 360.0;
    if (p.freq == 0) p.kind = Pulse::Low;
    return a.pos == a.t.size() ? (*out = p, true) : false;
  } else {
    *err = "unknown pulse source '" + a.t[0] + "' (pulse, low, high)";
    return false;
  }
  if (!a.Options({})) return false;
  *out = p;
  return true;
}

// The signal is high while frac(f t + phase) < duty; a rising edge is where
// f t + phase crosses an integer.
uint64_t PulseEdges(const Pulse& p, double t, double* t_last) {
  *t_last = -1;
  if (p.kind != Pulse::Train || t <= 0) return 0;
  const double x = p.freq * t + p.phase;
  const double n_end = std::floor(x), n_start = std::floor(p.phase);
  if (n_end <= n_start) return 0;
  *t_last = (n_end - p.phase) / p.freq;
  return static_cast<uint64_t>(n_end - n_start);
}

double PulseLowTime(const Pulse& p, double t) {
  if (t <= 0) return 0;
  if (p.kind == Pulse::Low) return t;
  if (p.kind == Pulse::High) return 0;
  auto low_before = [&](double x) {  // low time from x = 0 to x, in cycles
    return std::floor(x) * (1 - p.duty) + std::max(0.0, Frac(x) - p.duty);
  };
  return (low_before(p.freq * t + p.phase) - low_before(p.phase)) / p.freq;
}

bool ParseLogicWord(std::string_view spec, LogicSpec* out, std::string* err) {
  std::string dummy;
  if (!err) err = &dummy;
  const auto t = Tokens(spec);
  if (t.size() == 2 && Lower(t[0]) == "counter") {
    double ms;
    if (!Num(t[1], &ms) || ms < 1 || ms > 3.6e6) {
      *err = "counter takes a step of 1..3600000 ms";
      return false;
    }
    out->kind = LogicSpec::Counter;
    out->period_ms = static_cast<uint32_t>(ms);
    return true;
  }
  if (t.size() == 2 && Lower(t[0]) == "fixed") {
    char* end = nullptr;
    const long v = std::strtol(t[1].c_str(), &end, 0);
    if (*end || v < 0 || v > 0xFFF) {
      *err = "fixed takes a word 0..0xFFF";
      return false;
    }
    out->kind = LogicSpec::Fixed;
    out->fixed = static_cast<uint16_t>(v);
    return true;
  }
  *err = "logic takes 'counter MS' or 'fixed WORD'";
  return false;
}

bool ParseLogicBit(std::string_view spec, LogicSpec::Bit* out, std::string* err) {
  std::string dummy;
  if (!err) err = &dummy;
  Args a{Tokens(spec), 1, err};
  const std::string kind = a.t.empty() ? "" : Lower(a.t[0]);
  LogicSpec::Bit b;
  if (kind == "low" || kind == "0") {
    b.mode = 0;
  } else if (kind == "high" || kind == "1") {
    b.mode = 1;
  } else if (kind == "square") {
    double duty = 50;
    b.mode = 2;
    if (!a.Need(&b.period_ms, "a period in ms")) return false;
    if (!a.Options({{"duty", &duty}})) return false;
    if (b.period_ms < 1 || duty < 0 || duty > 100) {
      *err = "period below 1 ms or duty outside 0..100";
      return false;
    }
    b.duty = duty / 100.0;
    *out = b;
    return true;
  } else {
    *err = "a logic input takes low, high or 'square PERIOD_MS [duty PCT]'";
    return false;
  }
  if (!a.Options({})) return false;
  *out = b;
  return true;
}

uint16_t LogicWord(const LogicSpec& l, uint64_t ms) {
  uint16_t w = l.kind == LogicSpec::Counter ? static_cast<uint16_t>((ms / l.period_ms) & 0xFFF) : l.fixed;
  for (int i = 0; i < 12; i++) {
    const LogicSpec::Bit& b = l.bits[i];
    if (b.mode < 0) continue;
    bool on = b.mode == 1;
    if (b.mode == 2) on = Frac(static_cast<double>(ms) / b.period_ms) < b.duty;
    w = static_cast<uint16_t>(on ? (w | (1u << i)) : (w & ~(1u << i)));
  }
  return w;
}

}  // namespace detail
}  // namespace plat::hw
