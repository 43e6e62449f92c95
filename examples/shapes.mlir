// A class hierarchy with virtual methods, written the way a front end would
// emit it for:
//
//   virtual class Shape;
//     string name;
//     pure virtual function int area();
//     virtual function string describe();
//       return name;
//     endfunction
//   endclass
//
//   class Rect extends Shape;
//     int w, h;
//     virtual function int area();
//       return w * h;
//     endfunction
//   endclass
//
//   class Square extends Rect;
//     virtual function string describe();
//       return {"square ", name};
//     endfunction
//   endclass
//
//   module shapes;
//     initial begin
//       Square sq = new;
//       Shape s;
//       sq.w = 3;
//       sq.h = 3;
//       s = sq;
//       if (s != null)
//         $display("%s: area %0d", s.describe(), s.area());
//     end
//   endmodule
//
// Each class declares the methods it defines, with its own handle as `this`;
// the pure virtual `area` has no implementation. Method bodies are public
// `func.func`s: the class declarations and the tables only name them.
//
// A class's table nests the tables of its bases, one level per class, and
// each level holds the implementations an object of the outermost class
// runs. An entry stands only at a level whose class, or a class further out,
// declares the method with an implementation: `describe` is left out of
// Rect's own level (Rect inherits it) and `area` out of Square's. Shape is
// abstract, so no object has its table alone; that table could not hold
// `area` at all.
//
// A property is reached through a handle of the class that declares it, so
// `sq.w` upcasts to Rect first. A call through a base handle loads the
// method from the object's table and calls it indirectly.
//
// The handles are class types, not packed, so `--mem2reg` leaves their
// variables in place; canonicalization turns the initial value of `sq` into
// a blocking assignment.

velk.class.classdecl @Shape {
  velk.class.propertydecl @name : !velk.string
  velk.class.methoddecl @area : (!velk.class<@Shape>) -> !velk.i32
  velk.class.methoddecl @describe -> @Shape_describe
      : (!velk.class<@Shape>) -> !velk.string
}
velk.class.classdecl @Rect extends @Shape {
  velk.class.propertydecl @w : !velk.i32
  velk.class.propertydecl @h : !velk.i32
  velk.class.methoddecl @area -> @Rect_area : (!velk.class<@Rect>) -> !velk.i32
}
velk.class.classdecl @Square extends @Rect {
  velk.class.methoddecl @describe -> @Square_describe
      : (!velk.class<@Square>) -> !velk.string
}

velk.vtable @Rect::@vtable {
  velk.vtable @Shape::@vtable {
    velk.vtable_entry @area -> @Rect_area
    velk.vtable_entry @describe -> @Shape_describe
  }
  velk.vtable_entry @area -> @Rect_area
}
velk.vtable @Square::@vtable {
  velk.vtable @Rect::@vtable {
    velk.vtable @Shape::@vtable {
      velk.vtable_entry @area -> @Rect_area
      velk.vtable_entry @describe -> @Square_describe
    }
    velk.vtable_entry @area -> @Rect_area
  }
  velk.vtable_entry @describe -> @Square_describe
}

func.func @Shape_describe(%this: !velk.class<@Shape>) -> !velk.string {
  %name_ref = velk.class.property_ref %this[@name] : <@Shape> -> <string>
  %name = velk.read %name_ref : <string>
  return %name : !velk.string
}

func.func @Rect_area(%this: !velk.class<@Rect>) -> !velk.i32 {
  %w_ref = velk.class.property_ref %this[@w] : <@Rect> -> <i32>
  %h_ref = velk.class.property_ref %this[@h] : <@Rect> -> <i32>
  %w = velk.read %w_ref : <i32>
  %h = velk.read %h_ref : <i32>
  %area = velk.mul %w, %h : i32
  return %area : !velk.i32
}

// `name` is Shape's: upcast, then take the property.
func.func @Square_describe(%this: !velk.class<@Square>) -> !velk.string {
  %shape = velk.class.upcast %this : <@Square> to <@Shape>
  %name_ref = velk.class.property_ref %shape[@name] : <@Shape> -> <string>
  %name = velk.read %name_ref : <string>
  // A string literal is an integer of 8 bits per character, made a string.
  %prefix_bits = velk.constant_string "square " : i56
  %prefix = velk.int_to_string %prefix_bits : i56
  %text = velk.string.concat (%prefix, %name)
  return %text : !velk.string
}

velk.module @shapes() {
  velk.procedure initial {
    %new = velk.class.new : <@Square>
    %sq_var = velk.variable %new : <class<@Square>>
    %s_var = velk.variable : <class<@Shape>>

    // sq.w = 3; sq.h = 3;
    %three = velk.constant 3 : i32
    %sq = velk.read %sq_var : <class<@Square>>
    %rect = velk.class.upcast %sq : <@Square> to <@Rect>
    %w_ref = velk.class.property_ref %rect[@w] : <@Rect> -> <i32>
    velk.blocking_assign %w_ref, %three : i32
    %h_ref = velk.class.property_ref %rect[@h] : <@Rect> -> <i32>
    velk.blocking_assign %h_ref, %three : i32

    // s = sq;
    %sq_shape = velk.class.upcast %sq : <@Square> to <@Shape>
    velk.blocking_assign %s_var, %sq_shape : class<@Shape>

    %s = velk.read %s_var : <class<@Shape>>
    %null = velk.null
    %set = velk.handle_ne %s, %null : !velk.class<@Shape> : !velk.null -> i1
    %set_c = velk.to_builtin_int %set : i1
    cf.cond_br %set_c, ^show, ^done
  ^show:
    %describe = velk.vtable.load_method %s : @Shape::@describe of <@Shape>
        -> (!velk.class<@Shape>) -> !velk.string
    %text = func.call_indirect %describe(%s)
        : (!velk.class<@Shape>) -> !velk.string
    %area_fn = velk.vtable.load_method %s : @Shape::@area of <@Shape>
        -> (!velk.class<@Shape>) -> !velk.i32
    %area = func.call_indirect %area_fn(%s) : (!velk.class<@Shape>) -> !velk.i32
    %m0 = velk.fmt.string %text
    %m1 = velk.fmt.literal ": area "
    %m2 = velk.fmt.int decimal %area, align right, pad space width 0 : i32
    %m3 = velk.fmt.literal "\0A"
    %msg = velk.fmt.concat (%m0, %m1, %m2, %m3)
    velk.builtin.display %msg
    cf.br ^done
  ^done:
    velk.return
  }
  velk.output
}
